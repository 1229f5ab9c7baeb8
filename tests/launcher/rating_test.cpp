/*
 * Drives the rating dialog through a simulated device and checks what a drag over the stars leaves
 * behind: the lit stars, the stored rating and the opened link. The rig opens the dialog and holds
 * a press on the bar, so a test goes on from a pointer that is already down. Positions are given
 * in the bar's own coordinates and turned into screen points, which lets the same numbers serve in
 * each layout.
 */
#include "launcher/app/dialogs/dialog_buttons.h"
#include "launcher/app/dialogs/stars/dialog_stars.h"
#include "launcher/app/dialogs/stars/stars_bar.h"
#include "launcher/config/images.h"
#include "launcher/launcher_rig.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* GAME_LINK = "https://games.example/duel";
constexpr int LAST_FRAME = 39;

/// The start screen with the rating dialog open, and a press on the first star under way.
class RatingRig : public Rig {
public:
    explicit RatingRig(const Scenario& scenario = {}) : Rig(scenario) {
        // The link is set before the dialog opens, and the press that follows stays held until a
        // test releases it.
        module().current_game_link = GAME_LINK;
        tap<ButtonStars>();
        device.press(onBar(10));
    }

    platform::Vec2 onBar(double x) const { return onScreen(the<StarsBar>(), {x, 35}); }

    void dragTo(double x) {
        device.movePointer(onBar(x));
        device.frames();
    }

    void releaseAt(double x) {
        // The frames run before the release, so the bar has followed the pointer to x by the time
        // the press ends.
        dragTo(x);
        device.release(onBar(x));
    }

    auto litStars() const { return std::ranges::count(imagesOf(the<StarsBar>()), IMAGE_STAR_LIT); }
};

TEST_P(InEveryLayout, TheStarsFollowThePointer) {
    RatingRig rig({.device = GetParam()});
    // The fifth star lights between 303.4 and 303.5. Left of 0 none is lit, and past the right end
    // the count stays at five.
    for (const auto& [x, stars] :
         {std::pair{303.5, 5}, {303.4, 4}, {160, 3}, {0.1, 1}, {-0.1, 0}, {450, 5}, {-75.9, 0}}) {
        rig.dragTo(x);
        EXPECT_EQ(rig.litStars(), stars) << x;
    }
    // Letting go left of the bar gives no rating, so the bar stays open for the second press,
    // which ends at 340, on five stars, and opens the link.
    rig.releaseAt(-20);
    EXPECT_EQ(rig.module().rating, 0);

    rig.device.press(rig.onBar(10));
    rig.releaseAt(340);
    EXPECT_THAT(rig.device.openedLinks(), ElementsAre(GAME_LINK));
}

TEST(Rating, PlaysTheThanksOnceAndLastsForOneLoad) {
    RatingRig rig;
    rig.releaseAt(250);
    rig.device.frames(2);
    // A tap on the bar after the release must not change the four stars already given, which,
    // unlike five, open no link.
    rig.tap(rig.the<StarsBar>());
    rig.device.frames(2 * LAST_FRAME);
    EXPECT_EQ(rig.module().rating, 4);
    EXPECT_THAT(rig.device.openedLinks(), IsEmpty());
    EXPECT_EQ(rig.the<DialogStars>().currentFrame, LAST_FRAME);

    rig.tap<ButtonClose>();
    rig.tap<ButtonStars>();
    EXPECT_THAT(rig.all<StarsBar>(), IsEmpty());
    EXPECT_EQ(imagesOf(rig.the<DialogStars>()).back(), IMAGE_THANK_YOU);

    rig.unload();
    rig.load();
    DialogStars::show(rig.module());
    EXPECT_EQ(rig.litStars(), 0);
}

TEST(Rating, TheBarAndTheThanksTweenAboutTheMiddleOfTheBoard) {
    const RatingRig rig;
    auto& dialog = rig.the<DialogStars>();
    constexpr std::size_t FIXED_CHILDREN = 3;
    for (int frame = 0; frame <= LAST_FRAME; ++frame) {
        dialog.gotoAndStop(frame);
        // The bar is present up to frame 19 and the thanks from frame 14, so frames 14 to 19 hold
        // 3 + 1 + 1 = 5 children and the others 4.
        ASSERT_EQ(dialog.children.size(), FIXED_CHILDREN + (frame <= 19) + (frame >= 14)) << frame;
        for (const auto& child : std::span(dialog.children).subspan(FIXED_CHILDREN)) {
            EXPECT_NEAR(child->x + child->get_width() / 2, 200, 0.5) << frame;
            EXPECT_NEAR(child->y + child->get_height() / 2, 150, 0.6) << frame;
        }
    }
    dialog.gotoAndStop(14);
    EXPECT_EQ(dialog.children.back().get(), &rig.the<StarsBar>());
    EXPECT_NEAR(rig.the<StarsBar>().alpha, 0.26, 0.01);
}

TEST(Rating, AReleaseOutsideTheScreenEndsThePress) {
    RatingRig rig({.device = {.screen = {900, 960}}});
    rig.releaseAt(-200);
    // With a press still held, 370 would light five stars, and the tap on the close button could
    // then store them.
    rig.device.movePointer(rig.onBar(370));
    rig.device.frames();
    rig.tap<ButtonClose>();
    EXPECT_EQ(rig.module().rating, 0);
}

TEST(Rating, LosingTheFocusEndsThePress) {
    RatingRig rig;
    rig.dragTo(340);
    rig.device.setFocus(false);
    rig.device.release(rig.onBar(340));
    rig.device.setFocus(true);
    rig.device.frames();
    EXPECT_EQ(rig.litStars(), 0);
    rig.tap<ButtonClose>();
    EXPECT_EQ(rig.module().rating, 0);
}

}  // namespace
}  // namespace launcher::testing
