/*
 * Opens the start screen's dialogs by taps and checks how they move, what they cover and which
 * match the host is asked for. Slides and fades last FADE_TICKS frames. The tap that names a class
 * runs them to their end, while the tap on a given clip runs no frame, so tests that look into a
 * fade use the latter. The opponent tests change the host's answers between showings and move the
 * clock by hand.
 */
#include "launcher/app/dialogs/dialogs.h"

#include <map>
#include <set>

#include "assets/embedded.h"
#include "launcher/app/dialogs/dialog_buttons.h"
#include "launcher/app/dialogs/online/online_opponent.h"
#include "launcher/app/dialogs/shadow.h"
#include "launcher/app/launcher/screen_buttons.h"
#include "launcher/config/images.h"
#include "launcher/launcher_rig.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

Texts matchesAskedFor(const Rig& rig) {
    return rig.sent("LAUNCHER_PLAY");
}

/// Opens the online dialog after a pause, and closes it again.
std::pair<int, int> meetOpponent(Rig& rig, double afterMilliseconds) {
    // The pause comes before the showing, so it counts from the previous meeting and decides
    // whether the opponent is drawn anew.
    rig.device.advance(afterMilliseconds);
    DialogOnline::show(rig.module());
    const int avatar = imagesOf(rig.the<DialogOnlineAvatars>()).at(0);
    Shading::hideLastDialog(rig.module());
    return {rig.module().opponent.opponent_level, avatar};
}

TEST(Dialog, SlidesToTheMiddleInEightTicksAndStaysThereOnAResize) {
    Rig rig({.device = {.screen = {640, 1136}}});
    // This tap runs no frame, so the next line sees the first tick of the slide.
    rig.tap(rig.the<ButtonPlay>());
    const auto& dialog = rig.the<DialogOpponents>();
    rig.device.frames();
    EXPECT_NEAR(dialog.x, -330.67, 0.01);
    rig.device.frames(FADE_TICKS - 2);
    // Seven ticks have passed, which fits steps of 4/30: 7 * 4/30 = 28/30. An eighth full step
    // would go beyond 1, so the value is capped.
    EXPECT_NEAR(dialog.alpha, 28.0 / 30, 1e-9);
    rig.device.frames();
    EXPECT_EQ(dialog.alpha, 1);
    EXPECT_NEAR(dialog.y, 418, 1e-9);
    EXPECT_EQ(rig.timesPlayed(assets::sounds::show_dialog()), 1);

    // The screen loses 136 pixels of height, which moves the middle up by 68: 418 - 68 = 350. No
    // frame runs, so the dialog must move at once.
    rig.device.resize({640, 1000});
    EXPECT_NEAR(dialog.x, 120, 1e-9);
    EXPECT_NEAR(dialog.y, 350, 1e-9);
}

TEST(Dialog, IsCentredByItsBoard) {
    Rig rig;
    DialogSponsorship::show(rig.module());
    rig.device.frames(FADE_TICKS);
    EXPECT_NEAR(rig.the<DialogSponsorship>().x, 45, 1e-6);
    EXPECT_NEAR(rig.the<DialogSponsorship>().y, 154.997, 1e-3);
}

TEST_P(InEveryLayout, TheFadeGuardsAllBeneathItAndClosesOneDialogATap) {
    Rig rig({.device = GetParam()});
    const auto& layer = rig.the<Shading>();
    rig.tap<ButtonPlay>();
    rig.tap<ButtonPlayerVsAi>();
    // The fade lies between the two dialogs, above the first and below the second.
    EXPECT_EQ(layer.getChildIndex(*layer.fade), 1);
    rig.tap<PlayerIcon>();
    EXPECT_THAT(rig.all<BaseDialog>(), SizeIs(2));

    // The button lies beneath the fade, so the tap closes the upper dialog and leaves the sound
    // alone.
    rig.tap<ButtonSound>();
    EXPECT_THAT(rig.all<BaseDialog>(), ElementsAre(&rig.the<DialogOpponents>()));
    EXPECT_EQ(layer.getChildIndex(*layer.fade), 0);
    rig.tap<ButtonClose>();
    EXPECT_FALSE(layer.fade->visible);
    EXPECT_THAT(rig.sent("LAUNCHER_SET_SOUND"), IsEmpty());

    // With the fade hidden, the same tap now reaches the button.
    rig.tap<ButtonSound>();
    EXPECT_THAT(rig.sent("LAUNCHER_SET_SOUND"), SizeIs(1));
}

TEST(Cover, TakesAllInputWhileTheScreenAppears) {
    Rig rig;
    // The Rig's constructor waits until the cover has gone. Loading again brings it back.
    rig.unload();
    rig.load();
    // Two ticks before the end the cover still takes the tap. The tap below then runs eight
    // frames, enough for a dialog to show if it had got through.
    rig.device.frames(FADE_TICKS - 2);
    rig.tap<ButtonPlay>();
    EXPECT_THAT(rig.all<BaseDialog>(), IsEmpty());
}

TEST_P(InEveryLayout, AMatchIsAskedForOnceTheCoverHasFadedIn) {
    Rig rig({.device = GetParam()});
    rig.tap<ButtonPlay>();
    rig.tap(rig.the<ButtonPlayerVsPlayer>());
    // Comes while the cover is fading in, and must not call off the match.
    rig.tap(rig.the<ButtonClose>());
    rig.device.frames(FADE_TICKS - 1);
    EXPECT_THAT(matchesAskedFor(rig), IsEmpty());
    rig.device.frames();
    EXPECT_THAT(matchesAskedFor(rig), ElementsAre("PLAYER_VS_PLAYER"));

    // No host took over, so the dialog can be used again.
    EXPECT_FALSE(rig.the<Shadow>().visible);
    rig.tap<ButtonPlayerVsPlayer>();
    EXPECT_THAT(matchesAskedFor(rig), SizeIs(2));
}

TEST_P(InEveryLayout, TheHostMayUnloadTheScreenInsideThePlayMessage) {
    Rig rig({.device = GetParam()});
    // Unloads first, so that the count below holds the host's listeners alone and shows any that
    // the screen leaves behind.
    rig.unload();
    // The screen is torn down while its own message is still being sent, so nothing after the send
    // may rely on it.
    const auto host = rig.device.stage().listen("LAUNCHER_PLAY", [&] { rig.unload(); });
    const auto hostListeners = rig.device.listenerCount();
    rig.load();
    rig.device.frames(FADE_TICKS);
    rig.tap<ButtonPlay>();
    rig.tap<ButtonPlayerVsPlayer>();
    EXPECT_FALSE(rig.isLoaded());
    EXPECT_EQ(rig.device.listenerCount(), hostListeners);
}

TEST(DialogChoiceAI, OffersThreeStrengths) {
    Rig rig;
    DialogChoiceAI::show(rig.module());
    rig.device.frames(FADE_TICKS);
    rig.tap<ButtonAiEasy>();
    rig.tap<ButtonAiNormal>();
    rig.tap<ButtonAiHard>();
    EXPECT_THAT(matchesAskedFor(rig),
                ElementsAre("PLAYER_VS_AI:0", "PLAYER_VS_AI:0.5", "PLAYER_VS_AI:1"));
}

TEST_P(InEveryLayout, TheOnlineOpponentPlaysAtTheLevelShown) {
    Rig rig({.device = GetParam(), .answers = {{"LEVEL", "25"}}});
    rig.tap<ButtonPlay>();
    rig.tap<ButtonPlayerVsAi>();
    // Level 25 is drawn as two images, each the index of the digit 0 plus the digit.
    EXPECT_THAT(imagesOf(rig.the<PlayerLevel>()),
                ElementsAre(IMAGE_BLUE_DIGITS + 2, IMAGE_BLUE_DIGITS + 5));
    std::string shown;
    for (const int image : imagesOf(rig.the<OpponentLevel>()))
        shown += std::to_string(image - IMAGE_RED_DIGITS);
    EXPECT_THAT(shown, ::testing::AnyOf("24", "25", "26"));
    rig.tap<ButtonOnlinePlay>();
    // The level becomes the decimals of the strength: level 25 asks for 0.25. Joining the texts
    // works because the possible levels all have two digits.
    EXPECT_THAT(matchesAskedFor(rig), ElementsAre("PLAYER_VS_AI:0." + shown));
}

TEST(OnlineOpponent, IsWithinOneLevelOfThePlayerAndWithinTheScale) {
    constexpr int DRAWS = 400;
    // The draw is one below, the same or one above with chances of 1/4, 1/2 and 1/4, then kept
    // within 1 to 100. At level 1 the lower draw falls back to 1, hence 0.75. A text that is no
    // number fits level 0, where all three draws end at 1. The largest int must not overflow when
    // one is added.
    const std::pair<std::string, std::map<int, double>> cases[] = {
        {"50", {{49, 0.25}, {50, 0.5}, {51, 0.25}}},
        {"1", {{1, 0.75}, {2, 0.25}}},
        {"100", {{99, 0.25}, {100, 0.75}}},
        {"high", {{1, 1}}},
        {"2147483647", {{100, 1}}},
    };
    Rig rig;
    for (const auto& [playerLevel, chances] : cases) {
        rig.answers["LEVEL"] = playerLevel;
        std::map<int, double> shares;
        // Eleven seconds are longer than an opponent is kept, so each meeting is a new draw.
        for (int i = 0; i < DRAWS; ++i) shares[meetOpponent(rig, 11'000).first] += 1.0 / DRAWS;
        // Must come before the loop, where shares[level] would add missing levels. It also rules
        // out levels that are not expected.
        EXPECT_EQ(shares.size(), chances.size()) << playerLevel;
        for (const auto& [level, chance] : chances)
            EXPECT_NEAR(shares[level], chance, 0.08) << level;
    }
}

TEST(OnlineOpponent, StaysTheSameForTenSecondsAfterHisDraw) {
    Rig rig;
    std::set<int> avatars;
    for (int level = 10; level < 100; level += 10) {
        rig.answers["LEVEL"] = std::to_string(level);
        // These 2 ms follow the 9,999 of the previous pass. That makes 10,001 since the last draw,
        // just enough for a new one.
        const auto opponent = meetOpponent(rig, 2);
        EXPECT_NEAR(opponent.first, level, 1);
        // A new draw would now give level 1 or 2, so an unchanged opponent proves that none was
        // made.
        rig.answers["LEVEL"] = "1";
        EXPECT_EQ(meetOpponent(rig, 9'999), opponent);
        avatars.insert(opponent.second);
    }
    EXPECT_GT(avatars.size(), 5);
}

}  // namespace
}  // namespace launcher::testing
