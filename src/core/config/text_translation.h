#pragma once

#include <string>

#include "core/types/object.h"

namespace core {

/// A module's translations: base text, then language, to the translated text.
struct TextTranslation {
    Object<std::string, Object<std::string, std::string>> list;
};

}  // namespace core
