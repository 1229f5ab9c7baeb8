/*
 * Keeps the switches and the level in the device's store, and holds the level within its bounds
 * both on reading and on writing.
 */
#include "shell/profile.h"

#include <algorithm>

#include "shell/config.h"

namespace shell {
namespace {

constexpr const char* MUSIC_KEY = "enabledMusic";
constexpr const char* SOUND_KEY = "enabledSound";
constexpr const char* LEVEL_KEY = "PlayerLevel";
constexpr const char* SWITCHED_ON = "true";
constexpr std::int64_t LOWEST_LEVEL = 1;
constexpr std::int64_t HIGHEST_LEVEL = 100;

int clampLevel(std::int64_t level) {
    // Clamped while still 64 bits wide, so a huge stored number cannot overflow the int.
    return static_cast<int>(std::clamp(level, LOWEST_LEVEL, HIGHEST_LEVEL));
}

}  // namespace

std::string Profile::getMusic() const {
    return data_.get(MUSIC_KEY, SWITCHED_ON);
}

std::string Profile::getSound() const {
    return data_.get(SOUND_KEY, SWITCHED_ON);
}

void Profile::setMusic(const std::string& text) {
    data_.set(MUSIC_KEY, text);
}

void Profile::setSound(const std::string& text) {
    data_.set(SOUND_KEY, text);
}

int Profile::getPlayerLevel() const {
    return clampLevel(data_.get(LEVEL_KEY, Config::DEFAULT_LEVEL));
}

void Profile::setPlayerLevel(int level) {
    data_.set(LEVEL_KEY, clampLevel(level));
}

void Profile::changePlayerLevel(int levels) {
    // Clamps before and after the move: a stored 500 counts as 100 and a loss of two leaves 98,
    // while a loss at 1 stays at 1.
    data_.change(LEVEL_KEY, Config::DEFAULT_LEVEL,
                 [levels](std::int64_t level) { return clampLevel(clampLevel(level) + levels); });
}

}  // namespace shell
