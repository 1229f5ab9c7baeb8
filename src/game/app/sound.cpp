/*
 * Plays the cues by file name through the module's sound data. The names must match the keys that
 * soundFiles sets up.
 */
#include "game/app/sound.h"

#include <initializer_list>

#include "core/module.h"
#include "core/utils/math_utils.h"

namespace game::Sound {
namespace {

void playOneOf(core::Module& module, std::initializer_list<const char*> names) {
    const int count = static_cast<int>(names.size());
    // The list must not be empty. Its size is passed as the upper bound, so the indexing relies on
    // getRandom leaving that bound out: five names need 0 to 4.
    const int index = core::MathUtils::getRandom(module.runtime.random(), 0, count);
    module.soundData.playSound(std::data(names)[index]);
}

}  // namespace

void click(core::Module& module) {
    module.soundData.playSound("click.mp3");
}

void shot(core::Module& module) {
    module.soundData.playSound("revolver.mp3");
}

void ricoshet(core::Module& module) {
    playOneOf(module, {"ricoshet_01.mp3", "ricoshet_02.mp3", "ricoshet_03.mp3", "ricoshet_04.mp3",
                       "ricoshet_05.mp3"});
}

void cry(core::Module& module) {
    playOneOf(module, {"cry_01.mp3", "cry_02.mp3", "cry_03.mp3", "cry_04.mp3", "cry_05.mp3"});
}

}  // namespace game::Sound
