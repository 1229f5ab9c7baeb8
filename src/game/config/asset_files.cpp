/*
 * Builds the tables that link the game's pictures and sounds to their embedded data. Sounds are
 * wrapped one by one and then filed under a name, with the effects apart from the music. The cues
 * in game::Sound ask for effects by these same names, so a key and its caller have to change
 * together.
 */
#include "game/config/asset_files.h"

#include "assets/embedded.h"

namespace game {
namespace {

/// The embedded atlases, by their index.
enum Atlas { ImageBitmap0 };

}  // namespace

core::ImageFiles imageFiles() {
    // Both entries refer to the same atlas.
    return core::ImageFiles::of(assets::gamePictures(), {{ImageBitmap0}, {ImageBitmap0}});
}

core::SoundFiles soundFiles() {
    // These local names stay inside the function; lookups go by the keys below. A further cry or
    // ricochet needs a local here, a key in the table and its name in the list that playOneOf
    // draws from.
    const platform::Sound Sound_sounds_click{assets::sounds::click()};
    const platform::Sound Sound_sounds_cry_01{assets::sounds::cry_01()};
    const platform::Sound Sound_sounds_cry_02{assets::sounds::cry_02()};
    const platform::Sound Sound_sounds_cry_03{assets::sounds::cry_03()};
    const platform::Sound Sound_sounds_cry_04{assets::sounds::cry_04()};
    const platform::Sound Sound_sounds_cry_05{assets::sounds::cry_05()};
    const platform::Sound Sound_sounds_revolver{assets::sounds::revolver()};
    const platform::Sound Sound_sounds_ricoshet_01{assets::sounds::ricoshet_01()};
    const platform::Sound Sound_sounds_ricoshet_02{assets::sounds::ricoshet_02()};
    const platform::Sound Sound_sounds_ricoshet_03{assets::sounds::ricoshet_03()};
    const platform::Sound Sound_sounds_ricoshet_04{assets::sounds::ricoshet_04()};
    const platform::Sound Sound_sounds_ricoshet_05{assets::sounds::ricoshet_05()};
    const platform::Sound Sound_sounds_bg_music_1{assets::sounds::music_1()};
    // The keys keep their extension. The music's key is music_1.mp3, without the bg of its local
    // name. Designated initializers must follow the order in which the fields are declared.
    return {.sound = {{"click.mp3", Sound_sounds_click},
                      {"cry_01.mp3", Sound_sounds_cry_01},
                      {"cry_02.mp3", Sound_sounds_cry_02},
                      {"cry_03.mp3", Sound_sounds_cry_03},
                      {"cry_04.mp3", Sound_sounds_cry_04},
                      {"cry_05.mp3", Sound_sounds_cry_05},
                      {"revolver.mp3", Sound_sounds_revolver},
                      {"ricoshet_01.mp3", Sound_sounds_ricoshet_01},
                      {"ricoshet_02.mp3", Sound_sounds_ricoshet_02},
                      {"ricoshet_03.mp3", Sound_sounds_ricoshet_03},
                      {"ricoshet_04.mp3", Sound_sounds_ricoshet_04},
                      {"ricoshet_05.mp3", Sound_sounds_ricoshet_05}},
            .background = {{"music_1.mp3", Sound_sounds_bg_music_1}}};
}

}  // namespace game
