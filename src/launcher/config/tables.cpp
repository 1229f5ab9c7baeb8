/*
 * Supplies the start screen's opening options and its tables of pictures and sounds, which
 * LauncherModule passes to its base class. Pictures refer to atlases by index, and sounds are
 * listed under file names.
 */
#include "launcher/config/tables.h"

#include <string>

#include "assets/embedded.h"

namespace launcher {
namespace {

/// The embedded atlases, by their index.
enum Atlas { ImageBitmap0, ImageBitmap1, ImageBitmap2, ImageBitmap3 };

}  // namespace

core::Options initialOptions() {
    return {
        .WINDOW_WIDTH = DESIGN_WIDTH, .WINDOW_HEIGHT = DESIGN_HEIGHT, .DIR_SHARED = "quillowDock"};
}

core::ImageFiles imageFiles() {
    return core::ImageFiles::of(assets::launcherPictures(),
                                {{},
                                 {ImageBitmap0, ImageBitmap1},
                                 {},
                                 {ImageBitmap1, ImageBitmap3, ImageBitmap2, ImageBitmap0}});
}

core::SoundFiles soundFiles() {
    // Wraps the embedded click sound for the table below.
    const platform::Sound Sound_sounds_click{assets::sounds::click()};
    const platform::Sound Sound_sounds_show_dialog{assets::sounds::show_dialog()};
    // The shared constant is a string_view, which becomes a std::string only through an explicit
    // conversion.
    return {.sound = {{"click.mp3", Sound_sounds_click},
                      {std::string(SOUND_SHOW_DIALOG), Sound_sounds_show_dialog}},
            .background = {}};
}

}  // namespace launcher
