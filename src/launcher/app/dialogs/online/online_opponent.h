#pragma once

#include "launcher/app/utils/value_field.h"
#include "launcher/config/structure.h"

namespace launcher {

class PlayerIcon final : public core::Node {
    void describe() override { Structure::S_PlayerIcon(*this); }
};

/// The level that the host keeps for the player.
class PlayerLevel final : public ValueField {
    void describe() override { Structure::S_PlayerLevel(*this); }
    void addToRoot(core::Event& event) override;
};

/// The opponent's face, drawn at random.
class DialogOnlineAvatars final : public core::Node {
public:
    /// For this many milliseconds after a draw, reopening the dialog meets the same opponent.
    static constexpr double INTERVAL = 10'000;

private:
    void describe() override { Structure::S_DialogOnlineAvatars(*this); }
    void addToRoot(core::Event& event) override;
};

/// The opponent's level, drawn within one of the player's.
class OpponentLevel final : public ValueField {
public:
    static constexpr int LOWEST = 1;
    static constexpr int HIGHEST = 100;

private:
    void describe() override { Structure::S_OpponentLevel(*this); }
    void addToRoot(core::Event& event) override;
};

}  // namespace launcher
