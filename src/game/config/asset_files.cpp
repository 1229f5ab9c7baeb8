#include "game/config/asset_files.h"

#include "assets/embedded.h"

namespace game {

core::ImageFiles imageFiles() {
    return core::ImageFiles::of(assets::gamePictures(), {{0}, {0}});
}

core::SoundFiles soundFiles() {
    namespace sounds = assets::sounds;
    return {.sound = {{"click.mp3", {sounds::click()}},
                      {"cry_01.mp3", {sounds::cry_01()}},
                      {"cry_02.mp3", {sounds::cry_02()}},
                      {"cry_03.mp3", {sounds::cry_03()}},
                      {"cry_04.mp3", {sounds::cry_04()}},
                      {"cry_05.mp3", {sounds::cry_05()}},
                      {"revolver.mp3", {sounds::revolver()}},
                      {"ricoshet_01.mp3", {sounds::ricoshet_01()}},
                      {"ricoshet_02.mp3", {sounds::ricoshet_02()}},
                      {"ricoshet_03.mp3", {sounds::ricoshet_03()}},
                      {"ricoshet_04.mp3", {sounds::ricoshet_04()}},
                      {"ricoshet_05.mp3", {sounds::ricoshet_05()}}},
            .background = {{"music_1.mp3", {sounds::music_1()}}}};
}

}  // namespace game
