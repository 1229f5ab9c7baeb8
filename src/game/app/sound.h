#pragma once

namespace core {
class Module;
}

/// The match's sound cues.
namespace game::Sound {

void click(core::Module& module);
void shot(core::Module& module);
/// One of five, picked anew each time.
void ricoshet(core::Module& module);
/// One of five, picked anew each time.
void cry(core::Module& module);

}  // namespace game::Sound
