#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "assets/embedded.h"
#include "lone_module.h"

namespace {

constexpr int MOST_FRAMES = 3'000;

bool hasFired(platform::HeadlessDevice& device) {
    return std::ranges::any_of(device.sounds(), [](const platform::PlayedSound& played) {
        return played.sound.file.data() == assets::sounds::revolver().data();
    });
}

}  // namespace

/// Whatever the mode, the first volley must come: no strength may keep the computer from firing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoneModule game("game", "GAME_SEND_MODE", "GAME_GET_MODE", {data, size});
    for (int frame = 0; !hasFired(game.device); ++frame) {
        if (frame == MOST_FRAMES) std::abort();
        game.device.tap({frame % 2 == 0 ? 100.0 : 800.0, 300});
        game.device.frames();
    }
    return 0;
}
