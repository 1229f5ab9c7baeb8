#pragma once

#include <optional>

#include "game/app/physics/physics.h"
#include "game/config/options.h"

namespace game {

class Player;

/// Plays one fighter for one round. It cannot aim, only choose its moment: it watches for the
/// barrel to sweep over a target, and after a pause fires near that angle, the nearer the stronger
/// it is.
class Computer {
public:
    /// In ticks.
    static constexpr int MIN_TIME_SHOT_AI = Options::FRAME_RADE;
    static constexpr int MAX_TIME_SHOT_AI = Options::FRAME_RADE * 2;

    /// A strength that is not a number plays as 0.
    Computer(Player& fighter, double strength);

    /// A part of the opponent or a shown bonus that is good enough for this strength.
    const Physics* get_target();
    /// One tick of looking for the target. After three seconds it fires anyway.
    void update_ai();
    /// One tick of waiting for the hand to come round again.
    void update_shot();

private:
    bool seesTarget();
    double drawMark(double sighted);
    double randomBetween(double low, double high);

    Player& fighter_;
    double strength_;
    /// Only ever compared. Null once the search is over.
    const Physics* target_ai;
    int forced_time_shot_ai = Options::FRAME_RADE * 3;
    double time_shot_ai = 0;

    // Rotations of the gun hand: at the sighting, to fire at, and one tick ago.
    std::optional<double> angle_brush_right_ai;
    std::optional<double> angle_random;
    std::optional<double> back_angle;
};

}  // namespace game
