/*
 * Loads the start screen against scripted host answers and checks the requests it sends, its
 * layout, its counters and its switches. Answers are handed to the rig before the load, or changed
 * later to see how a part reacts when it asks again. Parts are found by type and judged mainly by
 * the images they show. Tests that unload and load again check what is worked out afresh at a load
 * and what an unload must stop.
 */
#include "assets/embedded.h"
#include "launcher/app/launcher/game_image.h"
#include "launcher/app/launcher/info_player.h"
#include "launcher/app/launcher/launcher.h"
#include "launcher/app/launcher/screen_buttons.h"
#include "launcher/config/images.h"
#include "launcher/launcher_rig.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes a file the way the host sends it, as signed decimal bytes joined by underscores: 0x89
// 0x50 becomes "-119_80". The file must hold at least one byte, because the last underscore is
// removed without a check.
std::string asMessage(platform::Bytes file) {
    std::string text;
    for (const auto byte : file) text += std::to_string(static_cast<std::int8_t>(byte)) + '_';
    text.pop_back();
    return text;
}

TEST(StartScreen, EndsTheWaitAndThenAsksInTheOrderOfItsParts) {
    // The match is exact, repeats included, so an extra or reordered request fails as well.
    EXPECT_THAT(Rig().requests(), ElementsAre("HIDE_WATCH", "SEND_IMAGE", "SEND_SCORES",
                                              "SEND_SCORES", "SEND_GET_SOUND", "SEND_GET_SOUND",
                                              "SEND_GET_MUSIC", "SEND_GET_MUSIC"));
}

TEST(StartScreen, SpansTheStageFromItsTopToTheBottomStrip) {
    // The corners are screen points. In the square, a scene 480 wide leaves (720 - 480) / 2 = 120
    // at its left. On the wide screen the scene is turned by -90 degrees, so its top left corner
    // lands at the bottom left of the screen and its height runs along x.
    const struct {
        platform::Size screen;
        platform::Vec2 topLeft, bottomLeft;
    } cases[] = {
        {{480, 800}, {0, 0}, {0, 800}},
        {{720, 720}, {120, 0}, {120, 720}},
        {{800, 480}, {0, 480}, {800, 480}},
    };
    for (const auto& [screen, topLeft, bottomLeft] : cases) {
        const Rig rig({.device = {.screen = screen, .device = true}});
        auto& scene = rig.the<Launcher>();
        core::Clip& strip = *rig.the<LauncherBg>().getChildAt(1);
        const auto top = rig.onScreen(scene, {});
        // The lower edge of the strip is the end of the scene, so its y and height together give
        // the bottom in scene coordinates.
        const auto bottom = rig.onScreen(scene, {0, strip.y + strip.get_height()});
        EXPECT_LT(std::hypot(top.x - topLeft.x, top.y - topLeft.y), 0.01) << screen.width;
        EXPECT_LT(std::hypot(bottom.x - bottomLeft.x, bottom.y - bottomLeft.y), 0.01)
            << screen.width;
    }
}

TEST(StartScreen, KeepsItsOrientationUntilTheNextLoad) {
    Rig rig({.device = {.screen = {480, 800}, .device = true}});
    rig.device.resize({800, 480});
    EXPECT_EQ(rig.the<Launcher>().rotation, 0);
    // The strip keeps its place as well, since the layout is worked out at load and not on a
    // resize.
    EXPECT_NEAR(rig.the<LauncherBg>().getChildAt(1)->y, 865, 1e-9);
    rig.unload();
    rig.load();
    EXPECT_EQ(rig.the<Launcher>().rotation, -90);
}

TEST(StartScreen, ShowsTheHostsPictureAtItsNaturalSize) {
    Rig rig({.answers = {{"IMAGE", asMessage(assets::shell::title())}}});
    EXPECT_EQ(rig.the<GameImage>().get_width(), 640);
    // Comparing the same coordinates on the screen and in the picture holds only if the picture is
    // drawn unscaled from the top left corner.
    EXPECT_EQ(rig.device.screenshot().pixel(320, 250),
              platform::decodePicture(assets::shell::title())->pixel(320, 250));

    rig.unload();
    rig.load();
    rig.unload();
    // The second unload must also stop the timers that the reload started.
    EXPECT_EQ(rig.device.timerCount(), 0);
}

TEST(StartScreen, ShowsNothingForADamagedPicture) {
    const Rig rig({.answers = {{"IMAGE", asMessage(assets::shell::title().first(200))}}});
    EXPECT_THAT(imagesOf(rig.the<GameImage>()), IsEmpty());
}

TEST(StartScreen, ShowsTheWinCountsInEachPlayersColour) {
    // The part before the underscore goes to the first counter and the rest to the second. Digit
    // images follow one another from 0, so 12 shows the images at offsets 1 and 2.
    Rig rig({.answers = {{"SCORES", "3_12"}}});
    const auto counts = rig.all<InfoPlayer1>();
    EXPECT_THAT(imagesOf(*counts.at(0)), ElementsAre(IMAGE_BADGE, IMAGE_BLUE_DIGITS + 3));
    EXPECT_THAT(imagesOf(*counts.at(1)),
                ElementsAre(IMAGE_BADGE, IMAGE_RED_DIGITS + 1, IMAGE_RED_DIGITS + 2));

    // An answer that is not a number shows as a single 0 in both counters once they ask again.
    rig.answers["SCORES"] = "many";
    for (InfoPlayer1* count : counts) count->update_value();
    EXPECT_THAT(imagesOf(*counts.at(0)), ElementsAre(IMAGE_BADGE, IMAGE_BLUE_DIGITS));
    EXPECT_THAT(imagesOf(*counts.at(1)), ElementsAre(IMAGE_BADGE, IMAGE_RED_DIGITS));
}

TEST(StartScreen, ShrinksOnlyALongWinCountToItsBadge) {
    const Rig rig({.answers = {{"SCORES", "4_408"}}});
    const auto numbers = rig.all<ItemNumber1>();
    EXPECT_EQ(numbers.at(0)->scaleX, 1);
    // One digit keeps its scale of 1, while the three digits of 408 are scaled down until they are
    // about 57 wide.
    EXPECT_NEAR(numbers.at(1)->get_width(), 57, 1);
}

TEST(ValueField, LinesUpDigitsOfDifferentWidths) {
    const Rig rig;
    const auto field = core::make<ItemNumber1>(rig.module());
    field->setValue(10, 0);
    // The two digits are 31 and 23 wide, so without a gap they span 54, centred on the origin from
    // -27 to 27.
    EXPECT_EQ(field->get_rect(), core::Rectangle(-27, -20.5, 54, 41));

    field->align = ValueField::ALIGN_RIGHT;
    // A character that is not a digit is drawn as one 0, even though this one takes two bytes in
    // UTF-8. Aligned right, the text ends at the origin and a gap of 2 counts for each digit: 2 +
    // 31 + 2 + 23 = 58.
    field->setText("é1", 2);
    EXPECT_THAT(imagesOf(*field), ElementsAre(IMAGE_BLUE_DIGITS, IMAGE_BLUE_DIGITS + 1));
    EXPECT_EQ(field->get_rect().min_x, -(2 + 31 + 2 + 23));
}

TEST_P(InEveryLayout, TheSoundSwitchStartsAsStoredAndClicksOnlyWhenSwitchedOn) {
    Rig rig({.device = GetParam(), .answers = {{"GET_SOUND", "false"}}});
    EXPECT_THAT(imagesOf(rig.the<ButtonSound>()), ElementsAre(IMAGE_SOUND_OFF));
    rig.tap<ButtonLike>();
    EXPECT_THAT(rig.device.sounds(), IsEmpty());

    rig.tap<ButtonSound>();
    EXPECT_THAT(imagesOf(rig.the<ButtonSound>()), ElementsAre(IMAGE_SOUND_ON));
    // Switching on is heard, while the tap that switches off again leaves the count at 1.
    EXPECT_EQ(rig.timesPlayed(assets::sounds::click()), 1);

    rig.tap<ButtonSound>();
    EXPECT_EQ(rig.timesPlayed(assets::sounds::click()), 1);
    EXPECT_THAT(rig.sent("LAUNCHER_SET_SOUND"), ElementsAre("true", "false"));
}

TEST(StartScreen, ASwitchShowsWhatTheHostHolds) {
    Rig rig;
    rig.tap<ButtonMusic>();
    EXPECT_THAT(rig.sent("LAUNCHER_SET_MUSIC"), ElementsAre("false"));
    EXPECT_FALSE(rig.the<ButtonMusic>().isToggled());

    rig.answers["GET_MUSIC"] = "true";
    rig.tap<ButtonMusic>();
    EXPECT_TRUE(rig.the<ButtonMusic>().isToggled());
    // The switch takes its look from the host's answer, so it can be on while the module's own
    // sound data has the background music disabled.
    EXPECT_FALSE(rig.module().soundData.get_enabledBackground());
}

TEST(StartScreen, TheAboutButtonNeverReacts) {
    Rig rig;
    rig.tap<ButtonAbout>();
    EXPECT_THAT(imagesOf(rig.the<ButtonAbout>()), ElementsAre(IMAGE_ABOUT_DISABLED));
    EXPECT_THAT(rig.device.sounds(), IsEmpty());
}

}  // namespace
}  // namespace launcher::testing
