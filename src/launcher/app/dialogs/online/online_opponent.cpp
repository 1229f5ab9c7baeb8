#include "launcher/app/dialogs/online/online_opponent.h"

#include <array>

#include "core/utils/math_utils.h"
#include "core/utils/time_utils.h"
#include "launcher/launcher_module.h"

namespace launcher {
namespace {

namespace MathUtils = core::MathUtils;

/// The opponent's level less the player's. A pick makes the middle one twice as likely.
constexpr std::array DIFFERENCES{-1, 0, 1};

/// Whether a value has to be drawn, for the first time or anew. If so, the time is noted.
bool beginDraw(const platform::Runtime& runtime, int drawn, double& prev_time) {
    const double now = core::TimeUtils::getTime(runtime);
    const bool isDue =
        drawn == LauncherModule::NOT_DRAWN || now - prev_time > DialogOnlineAvatars::INTERVAL;
    if (isDue) prev_time = now;
    return isDue;
}

}  // namespace

void PlayerLevel::addToRoot(core::Event& event) {
    ValueField::addToRoot(event);
    setText(launcherOf(module()).api.getLevel(), 0);
}

void DialogOnlineAvatars::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    LauncherModule& state = launcherOf(module());
    auto& [index, prev_time] = state.avatar;
    if (beginDraw(state.runtime, index, prev_time)) {
        index = MathUtils::getRandom(state.runtime.random(), 0, get_totalFrames());
    }
    gotoAndStop(index);
}

void OpponentLevel::addToRoot(core::Event& event) {
    ValueField::addToRoot(event);
    LauncherModule& state = launcherOf(module());
    auto& [opponent_level, prev_time] = state.opponent;
    if (beginDraw(state.runtime, opponent_level, prev_time)) {
        const double playerLevel = MathUtils::StrToInt(state.api.getLevel());
        const int difference =
            MathUtils::getRandomArray(state.runtime.random(), DIFFERENCES).value_or(0);
        const double level = MathUtils::clamp(playerLevel + difference, LOWEST, HIGHEST);
        opponent_level = MathUtils::FloatToInt(level);
    }
    setValue(opponent_level, 0);
}

}  // namespace launcher
