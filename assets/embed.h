#pragma once

#include "assets/embedded.h"

/// Defines `Bytes name()`, which returns the build product `folder/name.extension`. The assembler
/// copies the file in at once, where the compiler would take seconds over an array of its bytes.
// clang-format off
#define EMBED(folder, name, extension)                                    \
    asm(".pushsection .rodata\n"                                          \
        #folder "_" #name "_begin:\n"                                     \
        ".incbin \"" ASSET_PRODUCTS "/" #folder "/" #name "." #extension "\"\n" \
        #folder "_" #name "_end:\n"                                       \
        ".popsection");                                                   \
    extern "C" const std::uint8_t folder##_##name##_begin[];              \
    extern "C" const std::uint8_t folder##_##name##_end[];                \
    Bytes name() { return {folder##_##name##_begin, folder##_##name##_end}; }
// clang-format on
