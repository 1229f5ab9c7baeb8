#pragma once

#include <array>
#include <string>

#include "shell/data_utils.h"

namespace shell {

/// What the shell remembers from one module to the next. The switches and the level outlast the
/// app; the win counts and the mode do not.
class Profile {
public:
    explicit Profile(platform::LocalStores& stores) : data_(stores) {}

    /// The text last stored, unchecked; "true" at first.
    std::string getMusic() const;
    std::string getSound() const;
    void setMusic(const std::string& text);
    void setSound(const std::string& text);

    /// Always from 1 to 100, whatever the store holds.
    int getPlayerLevel() const;
    void setPlayerLevel(int level);
    /// Moves the level that is stored at that moment, which another copy of the app may have
    /// changed; a level that cannot be read is not moved.
    void changePlayerLevel(int levels);

    /// Two-player wins: blue, then red.
    std::array<int, 2> PLAYER_SCORES{};
    std::string GAME_MODE;

private:
    DataUtils data_;
};

}  // namespace shell
