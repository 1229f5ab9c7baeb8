// From the host's first question to the result: bridge, pads, bars, rounds and dragging.

#include <gtest/gtest.h>

#include <cmath>

#include "game/app/interface/control_pads.h"
#include "game/app/interface/covers.h"
#include "game/app/interface/victory.h"
#include "game/app/level/hole.h"
#include "game/duel.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

// With an empty Answers the host replies to nothing, so what is checked here are the defaults the
// game falls back to.
TEST(Bridge, AloneItPlaysTheStrongestComputerAloud) {
    Duel duel(Duel::Answers{});
    Texts names;
    for (const auto& message : duel.device.messages()) names.push_back(message.name);
    // The whole list is compared, so an extra message or a changed order fails. It was collected
    // before getMode is called, so nothing that call sends can get into it.
    EXPECT_EQ(names, (Texts{"GAME_SEND_GET_SOUND", "GAME_SEND_GET_MUSIC", "GAME_HIDE_WATCH"}));
    EXPECT_EQ(duel.module().api.getMode(), "PLAYER_VS_AI:1");
    EXPECT_TRUE(duel.module().soundData.get_enabledSound());
    EXPECT_TRUE(duel.module().soundData.get_enabledBackground());
}

TEST(Bridge, TheModeIsAskedUntilItIsKnownAndCarriesTheStrength) {
    // The text before the first colon does not have to be a known mode: in "OTHER:0.5x:9" the
    // second field is read up to the x, giving 0.5, and the third field is ignored. Two players
    // have no strength, which reads as -1.
    const std::vector<std::pair<std::string, double>> modes{
        {TWO_PLAYERS, -1}, {"PLAYER_VS_AI:0.26", 0.26}, {"OTHER:0.5x:9", 0.5}};
    for (const auto& [mode, strength] : modes) {
        Duel duel("");
        // While the host has named no mode the strength is NaN, which compares unequal even to
        // itself, hence isnan.
        EXPECT_TRUE(std::isnan(duel.module().api.getAiPower()));
        duel.answers["MODE"] = mode;
        EXPECT_EQ(duel.module().api.getAiPower(), strength);
        EXPECT_EQ(duel.module().api.getMode(), mode);
        // Three calls have needed the mode by now, but it was asked for twice: once without an
        // answer, once with one. The answer is then kept, so getMode sends no further question.
        EXPECT_EQ(duel.sent("GAME_SEND_MODE").size(), 2);
    }
}

TEST(Bridge, TheSwitchesFollowTheHostsAnswersUntilTheUnload) {
    // Anything but "true" switches off, so "yes" silences the music just as "false" silences the
    // sound.
    Duel duel(Duel::Answers{{"MUSIC", "yes"}, {"SOUND", "false"}});
    const core::SoundData& sound = duel.module().soundData;
    platform::HostStage& stage = duel.device.stage();
    EXPECT_FALSE(sound.get_enabledBackground());

    stage.dispatch("GAME_SET_SOUND", "true");
    EXPECT_FALSE(sound.get_enabledSound()) << "the answer counts, not the notice";

    duel.answers = {{"MUSIC", "true"}, {"SOUND", "true"}};
    stage.dispatch("GAME_SET_SOUND");
    EXPECT_TRUE(sound.get_enabledSound());
    // Each notice refreshes its own switch. The host would already answer "true" for the music,
    // but nobody has asked again, so the old value stays until GAME_SET_MUSIC arrives.
    EXPECT_FALSE(sound.get_enabledBackground());
    stage.dispatch("GAME_SET_MUSIC");
    EXPECT_TRUE(sound.get_enabledBackground());

    stage.dispatch("unload");
    // Clearing after the unload leaves the two dispatches below as the whole record; a question
    // still sent in reply to either would raise the count above 2.
    duel.device.clearRecords();
    stage.dispatch("GAME_SET_MUSIC");
    stage.dispatch("GAME_SET_SOUND");
    EXPECT_EQ(duel.device.messages().size(), 2);
}

TEST(Music, StartsWithTheMatchAndAgainAtItsEnd) {
    Duel duel;
    EXPECT_EQ(duel.heard("music_1"), 1);
    // Advancing by the track's own length plus a margin carries the clock past its end, where the
    // second start must already have been made.
    duel.device.advance(duel.module().soundData.backgrounds_channel.at(0).channel->length() + 100);
    EXPECT_EQ(duel.heard("music_1"), 2);
}

TEST(Pads, TwoPeopleBothConfirmAndThenEachFiresHisOwnFighter) {
    Duel duel;
    duel.device.tap(LEFT_PAD);  // through the opening fade
    // One confirmation does not start the count: even after twice its length the pads are still
    // waiting for the right side.
    duel.tick(2 * CONFIRM_TICKS);
    duel.device.tap(LEFT_PAD);
    duel.device.tap(RIGHT_PAD);
    // The count runs from the second confirmation and is left one tick short here, so the next tap
    // still meets a pad and must not fire.
    duel.tick(CONFIRM_TICKS - 1);
    duel.device.tap(RIGHT_PAD);
    EXPECT_FALSE(duel.left().i_shot || duel.right().i_shot);
    // Four taps have made two clicks, one for each side's first confirmation. Tapping a side that
    // has already confirmed is silent.
    EXPECT_EQ(duel.heard("click"), 2);

    duel.tick();
    duel.device.press(RIGHT_PAD);
    EXPECT_FALSE(duel.right().i_shot) << "a mouse fires on the click";
    duel.device.release(RIGHT_PAD);
    EXPECT_TRUE(duel.right().i_shot);
    EXPECT_FALSE(duel.left().i_shot);

    // The right fighter has already shot, so the left one's first tap completes the pair and both
    // bullets leave. The other two taps must add none.
    for (const Vec2 pad : {LEFT_PAD, LEFT_PAD, RIGHT_PAD}) duel.device.tap(pad);
    EXPECT_EQ(duel.bullets().size(), 2);
    EXPECT_EQ(duel.module().ai_index, -1);
}

TEST(Pads, TwoFingersAtOnceBothCountAsTheyLand) {
    Duel duel(TWO_PLAYERS, {.device = true});
    const auto landBoth = [&] {
        duel.device.touchBegin(1, LEFT_PAD);
        duel.device.touchBegin(2, RIGHT_PAD);
    };
    landBoth();
    duel.tick(CONFIRM_TICKS);
    // The fingers stayed down throughout the count, so they lift when the fight is already on. If
    // lifting counted as a click does with a mouse, both fighters would fire here.
    duel.device.touchEnd(1, LEFT_PAD);
    duel.device.touchEnd(2, RIGHT_PAD);
    EXPECT_FALSE(duel.left().i_shot || duel.right().i_shot) << "lifting fires nothing";
    landBoth();
    EXPECT_EQ(duel.bullets().size(), 2);
}

TEST(Pads, AgainstTheComputerTheSideTappedFirstTakesTheWholeScreen) {
    for (const bool onLeft : {true, false}) {
        SCOPED_TRACE(onLeft);
        Duel duel(AGAINST_COMPUTER);
        // A function rather than a reference, because restartLevel below replaces the level and a
        // stored fighter would belong to the round before.
        const auto person = [&]() -> Player& { return onLeft ? duel.left() : duel.right(); };
        duel.device.tap(onLeft ? LEFT_PAD : RIGHT_PAD);
        duel.tick(CONFIRM_TICKS - 1);
        // The person's side was settled by the first tap. This one, on the other half and within
        // the count, makes no click and does not turn the computer's side into a second person's.
        duel.device.tap(onLeft ? RIGHT_PAD : LEFT_PAD);
        EXPECT_EQ(duel.heard("click"), 1);
        EXPECT_FALSE(person().opponent().computer);

        duel.tick();
        // The corners lie in opposite halves, so one of them is always on the computer's side of
        // the screen, and it too must fire the person's fighter. Using them in successive rounds
        // also shows that the roles outlive a restart.
        for (const Vec2 corner : {Vec2{2, 2}, Vec2{958, 638}}) {  // one in each round
            EXPECT_TRUE(person().opponent().computer);
            EXPECT_FALSE(person().computer);
            duel.device.tap(corner);
            EXPECT_TRUE(person().i_shot);
            EXPECT_FALSE(person().opponent().i_shot);
            duel.game().restartLevel();
        }
    }
}

int ticksToRest(Duel& duel, const Health& bar) {
    // Gives 0 for a bar that is already at rest. Some tests ignore the result and call this just
    // to let the bar settle.
    return duel.ticksUntil([&] { return bar.anim_completed(); });
}

TEST(Bars, MoveOneFramePerTickBetweenNoDamageAndTheCap) {
    struct Step {
        int change, damage, frame, ticks;
    };
    Duel duel;
    Health& bar = *duel.game().health_1;
    // The rows build on each other. From 20, healing 30 stops at 0 after 20 ticks; healing again
    // moves nothing. Damage of 130 is capped at 100, but the last frame is 99, so that takes 99
    // ticks. Healing 30 from there leaves 70, and frame 99 reaches 70 in 29 ticks.
    for (const Step& step : std::vector<Step>{{20, 20, 20, 20},
                                              {-30, 0, 0, 20},
                                              {-30, 0, 0, 0},
                                              {130, 100, 99, 99},
                                              {10, 100, 99, 0},
                                              {-30, 70, 70, 29}}) {
        SCOPED_TRACE(step.change);
        duel.device.clearRecords();
        step.change > 0 ? bar.damage(step.change) : bar.addHealth(-step.change);
        EXPECT_EQ(ticksToRest(duel, bar), step.ticks);
        EXPECT_EQ(bar.current_damage(), step.damage);
        EXPECT_EQ(bar.currentFrame, step.frame);
        // The cry follows the call, not the change: the row that adds 10 to a full bar moves
        // nothing and is still heard, while healing is silent.
        EXPECT_EQ(duel.heard("cry"), step.change > 0 ? 1 : 0);
    }
}

TEST(Bars, TurnRoundWhileTheyMove) {
    Duel duel;
    Health& bar = *duel.game().health_1;
    bar.damage(50);
    duel.tick(35);
    bar.addHealth(30);
    // After 35 ticks the bar shows frame 35 on its way to 50. Healing 30 makes the target 20, so
    // it turns and needs 35 - 20 = 15 ticks, without first reaching 50.
    EXPECT_EQ(ticksToRest(duel, bar), 15);
    EXPECT_EQ(bar.currentFrame, 20);
}

TEST(Bars, TheRightOneIsMirroredAndItsFillSlidesOutOfAFixedWindow) {
    Duel duel;
    Health& bar = *duel.game().health_2;
    bar.damage(100);
    ticksToRest(duel, bar);
    auto& fill = *bar.findChild<HealthAnim>();
    // The window's right edge is at 955 - 29.6 = 925.4 and its left one at 641.4. At full damage
    // the fill's local x of 284 has come to 906, leaving 19.4 between it and the right edge, while
    // the window has not moved with it.
    const core::Rectangle window = fill.get_global_mask_rect().value();
    EXPECT_NEAR(window.x + window.width, 955 - 29.6, 0.01);
    EXPECT_NEAR(window.width, 284, 0.01);
    EXPECT_NEAR(window.y, 5 + 25.2, 0.01);
    EXPECT_NEAR(fill.localToGlobal({284, 0}).x, 955 - 29.6 - 19.4, 0.01);
}

/// Returns after the tick in which the round's last bullet left.
void endVolley(Duel& duel) {
    // A bullet with no touches left is spent but stays on the stage until the next tick removes
    // it, so the tick below is part of ending the volley.
    duel.launch(SKY, {500, 0})->cur_touch = 0;
    duel.tick();
}

TEST(Rounds, ChangeUnderTheCoverAfterTwoSecondsAndKeepTheDamage) {
    Duel duel;
    Game& game = duel.game();
    const auto isClear = [&] { return !game.findChild<Cover>(); };
    duel.ticksUntil(isClear);
    EXPECT_EQ(duel.module().stage.frame_real, 9);
    // One point below the cap: the most damage that still lets the match go on. The bar has to
    // settle first, because a moving bar holds up the count measured below.
    game.health_2->damage(99);
    ticksToRest(duel, *game.health_2);

    for (int round = 0; round < 2; ++round) {  // later levels hear the tick after the game does
        // The shared pointer keeps the old level alive after the game drops it, so that its root
        // can still be read.
        const auto old = duel.level().shared_from_this();
        endVolley(duel);
        // Two seconds at 30 ticks a second are 60, and the cover appears on the tick after them.
        EXPECT_EQ(duel.ticksUntilShown<AnimHide>(), 61);
        EXPECT_EQ(duel.ticksUntil([&] { return !old->root; }), 9);
        EXPECT_EQ(game.getChildIndex(duel.level()), 1);
        // At the swap the new cover is fully opaque, so the change of levels beneath it cannot be
        // seen.
        EXPECT_EQ(game.findChild<AnimShow>()->getChildAt(0)->alpha, 1);
        EXPECT_EQ(duel.ticksUntil(isClear), 9);
    }
    EXPECT_EQ(game.health_2->current_damage(), 99);
}

TEST(Rounds, WaitForTheLastBulletAndPauseTheCountWhileABarMoves) {
    Duel duel;
    duel.clearBonuses();
    const auto slow = duel.launch(SKY, {1, 0});
    slow->speed = 10;
    endVolley(duel);
    // 100 ticks are more than a whole count of 61. Had the count begun when the first bullet left,
    // the cover would already be up and the wait measured below would be wrong.
    duel.tick(100);
    slow->cur_touch = 0;
    duel.tick(1 + 20);
    duel.game().health_2->damage(30);  // at rest again on the 30th tick, which counts
    // The first of the 21 ticks removes the slow bullet and 20 are counted, leaving 41. The bar
    // then moves for 30 ticks, of which 29 are not counted, so the cover comes after 41 + 29 = 70.
    EXPECT_EQ(duel.ticksUntilShown<AnimHide>(), 61 - 20 + 29);
}

void endMatch(Duel& duel, int leftDamage, int rightDamage) {
    // Damage is booked at once, though the bar takes many ticks to show it, so restartLevel can
    // follow directly. With a side at the cap, it ends the match instead of opening another round.
    duel.game().health_1->damage(leftDamage);
    duel.game().health_2->damage(rightDamage);
    duel.game().restartLevel();
}

TEST(ResultScreen, OneTapReportsTheOutcomeOnce) {
    struct Row {
        const char* mode;
        Vec2 firstTap;
        Texts codes;  // the left fighter wins, the right one wins, a draw
    };
    // Two players are told apart by side. Against the computer the code tells whether the person
    // won, so the last two rows swap their first two codes, and a draw counts like a win.
    const std::vector<Row> rows{{TWO_PLAYERS, LEFT_PAD, {"0", "1", "-1"}},
                                {AGAINST_COMPUTER, LEFT_PAD, {"2", "3", "2"}},
                                {AGAINST_COMPUTER, RIGHT_PAD, {"3", "2", "2"}}};
    for (const bool isDevice : {false, true}) {
        for (const Row& row : rows) {
            Texts codes;
            // These are damages, so the side with 100 loses. The 150 is capped at 100, which makes
            // the third pair a draw.
            for (const auto& [left, right] : {std::pair{90, 100}, {100, 90}, {100, 150}}) {
                Duel duel(row.mode, {.device = isDevice});
                duel.device.tap(row.firstTap);
                duel.tick(CONFIRM_TICKS);
                endMatch(duel, left, right);
                EXPECT_FALSE(duel.game().findChild<ContainerControl>());
                duel.device.tap({5, 635});
                // Every GAME_EXIT is collected, so a result reported twice would lengthen the list
                // and fail the comparison.
                for (const std::string& code : duel.sent("GAME_EXIT")) codes.push_back(code);
            }
            EXPECT_EQ(codes, row.codes) << row.mode << ", on a device: " << isDevice;
        }
    }
}

TEST(ResultScreen, ThePictureRisesOnTheWinnersSideAndIsShotThreeTimes) {
    // The first two numbers are damages, so {0, 100} is a win for the left. The two winning places
    // mirror each other about 490, where a draw puts its single picture.
    for (const auto& [left, right, x] :
         {std::tuple{0, 100, 214.45}, {100, 0, 765.55}, {100, 100, 490}}) {
        Duel duel;
        endMatch(duel, left, right);
        const auto shown =
            duel.game().findChild<Victory>()->findChild<IconUsers>()->findChildren<AnimVictory>();
        ASSERT_EQ(shown.size(), 1);
        AnimVictory& animation = *shown.front();
        EXPECT_NEAR(animation.localToGlobal({}).x, x, 0.01);

        std::vector<int> waits;
        for (std::size_t holes = 1; holes <= 4; ++holes) {
            waits.push_back(
                duel.ticksUntil([&] { return animation.findChildren<Hole>().size() == holes; }));
        }
        // Each wait starts where the one before ended, so the holes appear at ticks 23, 33 and 43.
        // The -1 is what ticksUntil gives when its condition is never met: there is no fourth
        // hole.
        EXPECT_EQ(waits, (std::vector{14 + 9, 10, 10, -1}));
        EXPECT_EQ(duel.heard("revolver"), 3);
        EXPECT_EQ(animation.getChildAt(0)->y, -140);
    }
}

TEST(Dragging, HoldsALockedBodyAndPullsItAfterThePointerOnceFreedOnAStageOfAnySize) {
    constexpr double ZOOM = 2;
    Duel duel(TWO_PLAYERS, {.screen = {1920, 1280}});
    Game& game = duel.game();
    Part& head = *duel.left().head;
    // The screen is twice the game's size in both directions, so a place in the game has to be
    // doubled to become a pointer position.
    const auto pointAt = [&](Vec2 place) { duel.device.movePointer(physics::scaled(place, ZOOM)); };
    game.create_dragging();
    const Vec2 start = head.body->position();
    pointAt(start);
    game.mouse_down_dragging();
    ASSERT_TRUE(game.handJoint->isActive());
    pointAt(SKY);
    // Moving the pointer alone does not move the joint; update_dragging carries the new position
    // over to it.
    game.update_dragging();
    duel.tick(10);
    EXPECT_EQ(head.body->position(), start) << "the head is still locked";

    head.setType(Physics::DYNAMIC);
    duel.tick(30);
    EXPECT_LT(physics::length(physics::between(head.body->position(), SKY)), 3);

    game.mouse_up_dragging();
    game.update_dragging();
    duel.tick(30);
    // y grows downwards, so once released the head must have fallen by more than 100. The update
    // after the release shows that the pointer no longer pulls.
    EXPECT_GT(head.body->position().y, SKY.y + 100);
}

TEST(Dragging, EndsWithTheRoundOfItsBody) {
    Duel duel;
    Game& game = duel.game();
    game.create_dragging();
    // The gun hand turns with the arm, so a point on it has to be converted from the body's own
    // coordinates at this moment.
    duel.device.movePointer(duel.left().brush_right->body->toWorld({-4, -20}));
    game.mouse_down_dragging();
    ASSERT_TRUE(game.handJoint->isActive());
    game.restartLevel();
    duel.tick();
    // The held body went with the old round. The next update must let go of it, although the mouse
    // button was never released.
    game.update_dragging();
    EXPECT_FALSE(game.handJoint->isActive());
}

}  // namespace
}  // namespace game
