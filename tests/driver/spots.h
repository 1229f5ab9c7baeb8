/*
 * Converts positions in the app's designs to screen pixels for a given stage. Each control belongs
 * to a layout with its own origin and scale: the start screen, a dialog on it, the pause menu, the
 * match or the advert. All but the advert are measured from the centre of the stage. The start
 * screen and its dialogs turn with a wide stage, while the match and the menu do not.
 */
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace driver {

/// Where a person finds the app's controls, in screen pixels, for a stage that lies at `stage`.
/// Worked out from the designs, without asking the app.
class Spots {
public:
    using Vec2 = platform::Vec2;

    // The rectangle is copied, so make a new object after the stage has changed size.
    explicit Spots(platform::Rect stage) : stage_(stage) {}

    Vec2 play() const { return onStartScreen({325, 412}); }
    Vec2 soundSwitch() const { return onStartScreen({49, 49}); }
    Vec2 musicSwitch() const { return onStartScreen({111, 49}); }
    Vec2 rate() const { return onStartScreen({594, 258}); }
    Vec2 blueCount() const { return onStartScreen({195, 430}); }
    Vec2 redCount() const { return onStartScreen({455, 430}); }
    Vec2 wall() const { return onStartScreen({320, 800}); }
    Vec2 onePlayer() const { return inDialog({110, 150}); }
    Vec2 twoPlayers() const { return inDialog({290, 150}); }
    Vec2 playOnline() const { return inDialog({204, 241}); }
    Vec2 closeDialog() const { return inDialog({397, 4}); }

    Vec2 closeAdvert() const {
        // On a stage whose shorter side is 640, this is 51.2 pixels in from the top right corner.
        const double inset = 0.08 * shorterSide();
        return {stage_.x + stage_.width - inset, stage_.y + inset};
    }

    // On a 960 x 640 stage at the origin the scale is 1 and this is (380, 320).
    Vec2 leftPad() const { return fromCentre({-100, 0}, matchScale()); }
    Vec2 rightPad() const { return fromCentre({100, 0}, matchScale()); }

    Vec2 menuContinue() const { return inMenu({230, 240}); }
    Vec2 menuExit() const { return inMenu({410, 240}); }
    Vec2 menuMusic() const { return inMenu({230, 410}); }
    Vec2 menuSound() const { return inMenu({410, 410}); }

private:
    static constexpr double SHORT = 640;
    static constexpr double LONG = 960;
    static constexpr Vec2 DIALOG_SIZE{400, 300};

    double shorterSide() const { return std::min(stage_.width, stage_.height); }
    double longerSide() const { return std::max(stage_.width, stage_.height); }
    double matchScale() const { return std::min(stage_.width / LONG, stage_.height / SHORT); }
    // Compares long side with long side, so turning the stage does not change it: 640 x 960 gives
    // 1 here, but matchScale() gives two thirds.
    double startScale() const { return std::min(longerSide() / LONG, shorterSide() / SHORT); }

    Vec2 fromCentre(Vec2 offset, double scale) const {
        return {stage_.x + stage_.width / 2 + offset.x * scale,
                stage_.y + stage_.height / 2 + offset.y * scale};
    }

    /// On a wide stage the start screen lies on its side, with its top to the left.
    Vec2 fromStartCentre(Vec2 offset) const {
        const bool isSideways = stage_.width > stage_.height;
        // A quarter turn to the left: an offset of (0, -300), above the centre, becomes (-300, 0),
        // left of it.
        return fromCentre(isSideways ? Vec2{offset.y, -offset.x} : offset, startScale());
    }

    Vec2 onStartScreen(Vec2 at) const {
        // Half the real height in design units is taken off, so y counts from the true top edge
        // even on a stage longer than the design. At 640 x 1280 the scale is 1 and the half is
        // 640, not 480.
        return fromStartCentre({at.x - SHORT / 2, at.y - longerSide() / startScale() / 2});
    }

    Vec2 inDialog(Vec2 at) const {
        return fromStartCentre({at.x - DIALOG_SIZE.x / 2, at.y - DIALOG_SIZE.y / 2});
    }

    Vec2 inMenu(Vec2 at) const {
        // The menu is designed as a 640 square and scaled by the shorter side, so it fits either
        // way round.
        return fromCentre({at.x - SHORT / 2, at.y - SHORT / 2}, shorterSide() / SHORT);
    }

    platform::Rect stage_;
};

}  // namespace driver
