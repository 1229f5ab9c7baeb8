/*
 * Lays out the dialogs and the small clips inside them. A dialog starts from a shared board, gets
 * a close button on its corner, and then adds its own controls, with each shadow disc listed
 * before its button. The stars dialog is the one with movement: tables of anchors are turned into
 * tweens, one for each pair of neighbours.
 */
#include <array>
#include <cmath>
#include <span>

#include "launcher/app/dialogs/dialog_buttons.h"
#include "launcher/app/dialogs/dialogs.h"
#include "launcher/app/dialogs/online/online_opponent.h"
#include "launcher/app/dialogs/stars/stars_bar.h"
#include "launcher/config/structure.h"
#include "launcher/config/structure_helpers.h"

namespace launcher::Structure {
namespace {

using core::FrameRange;

// Together with IMAGE_AVATARS this covers images 65 to 164, which ends right before
// IMAGE_PORTRAIT_FRAME at 165.
constexpr int AVATARS = 100;

/// A key of a tween. Between two of them everything changes evenly.
struct Anchor {
    // Frames must rise strictly from one anchor to the next, because the distance between them is
    // a divisor in between().
    int frame;
    double x, y, scale, alpha;
};

// clang-format off
/// The bar shrinks about its centre and grows back while it fades away.
constexpr Anchor BAR_LEAVES[] = {
    { 0,  10.6,  115,    1,                  1},
    { 9,  58.45, 123.85, 0.7471466064453125, 0.51953125},
    {19,  10.6,  115,    1,                  0},
};

/// The thanks pop up and swell twice.
constexpr Anchor THANKS_ARRIVE[] = {
    {14, 179.2,  132.25, 0.32049560546875,   0},
    {17, 135.1,   94.45, 1,                  1},
    {22, 122.1,   83.3,  1.1999969482421875, 1},
    {28, 135.1,   94.45, 1,                  1},
    {33, 122.1,   83.3,  1.1999969482421875, 1},
    {39, 135.1,   94.45, 1,                  1},
};
// clang-format on

Position between(const Anchor& from, const Anchor& to, int frame) {
    // The cast keeps the division from being cut to a whole number. For THANKS_ARRIVE at frame 15,
    // t is (15 - 14) / (17 - 14), a third, which gives x = 164.5 and an alpha of about 0.33.
    const double t = static_cast<double>(frame - from.frame) / (to.frame - from.frame);
    // Takes a pointer to a member, so one formula serves position, scale and alpha.
    const auto mix = [&](double Anchor::*field) { return std::lerp(from.*field, to.*field, t); };
    Position key = scaled(mix(&Anchor::x), mix(&Anchor::y), mix(&Anchor::scale));
    key.alpha = mix(&Anchor::alpha);
    return key;
}

// Neighbouring tweens share the anchor's frame. Both compute the same values there, since t is 1
// at the end of one and 0 at the start of the next, so the movement has no jump. Fewer than two
// anchors add no tween.
void tweenThrough(SceneBuilder::Item item, std::span<const Anchor> anchors) {
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        const Anchor& from = anchors[i - 1];
        const Anchor& to = anchors[i];
        item.tween({from.frame, to.frame}, [&](int frame) { return between(from, to, frame); });
    }
}

// Leaves the placing to the caller, because S_DialogSponsorship stretches the board and
// S_DialogStars gives it a frame range.
SceneBuilder::Item board(SceneBuilder& scene) {
    return scene.child<DialogBG>(BaseDialog::BACKGROUND);
}

/// The close button, on the top right corner of a board of that width.
void closeCorner(SceneBuilder& scene, double boardWidth = 400, FrameRange frames = {}) {
    // Both positions are measured from the right edge: a width of 400 puts the disc at x = 357 and
    // the button at 362.25.
    disc(scene, IMAGE_SMALL_DISC).at({boardWidth - 43, 0}, frames);
    scene.child<ButtonClose>().at({boardWidth - 37.75, -30.6}, frames);
}

}  // namespace

void S_DialogBG(Clip& clip) {
    SceneBuilder scene(clip);
    // The loops must keep this order, as it pairs images with places: 40 to 42 form the row at y =
    // 225, 43 to 45 the one at 75, and 46 to 48 the one at 0.
    int piece = IMAGE_BOARD_PIECES;
    for (const double y : {225, 75, 0}) {
        for (const double x : {0, 100, 300}) scene.picture(piece++).at({x, y});
    }
}

void S_DialogOpponents(Clip& clip) {
    constexpr double UNDER_BUTTON = 0.7027130126953125;
    SceneBuilder scene(clip);
    board(scene).at({});
    // clang-format off
    disc(scene)                        .at(scaled(225.5,  85, UNDER_BUTTON));
    disc(scene)                        .at(scaled(45,     85, UNDER_BUTTON));
    scene.child<ButtonPlayerVsAi>()    .at(      {49.85,  90});
    scene.child<ButtonPlayerVsPlayer>().at(      {230.15, 90});
    // clang-format on
    closeCorner(scene);
}

void S_DialogOnline(Clip& clip) {
    constexpr double PLAY = 0.486480712890625;
    SceneBuilder scene(clip);
    board(scene).at({});
    // clang-format off
    scene.picture(IMAGE_DISC)          .at(scaled(155,    192.5, PLAY));
    // The button's picture starts 92.5 left of its origin, so at this scale its left edge is
    // 203.65 - 45 = 158.65, a little inside the disc's 155.
    scene.child<ButtonOnlinePlay>()    .at(scaled(203.65, 241.1, PLAY));
    scene.child<PlayerLevel>()         .at(      {112.6,  185.9});
    scene.child<OpponentLevel>()       .at(      {287.4,  185.9});
    closeCorner(scene);
    scene.child<DialogOnlineAvatars>() .at(      {237.4,  50.2});
    scene.picture(IMAGE_PORTRAIT_FRAME).at(      {231.4,  44.2});
    scene.child<PlayerIcon>()          .at(      {62.6,   50.2});
    scene.picture(IMAGE_PORTRAIT_FRAME).at(      {56.6,   44.2});
    // clang-format on
}

void S_DialogChoiceAI(Clip& clip) {
    constexpr double UNDER_BUTTON = 0.5946044921875;
    SceneBuilder scene(clip);
    board(scene).at({});
    closeCorner(scene);
    // clang-format off
    disc(scene)                  .at(scaled(21,     112.05, UNDER_BUTTON));
    scene.child<ButtonAiEasy>()  .at(      {25.85,  117.05});
    disc(scene)                  .at(scaled(146.65, 112.05, UNDER_BUTTON));
    scene.child<ButtonAiNormal>().at(      {151.5,  117.05});
    disc(scene)                  .at(scaled(272.35, 112.05, UNDER_BUTTON));
    scene.child<ButtonAiHard>()  .at(      {277.2,  117.05});
    // clang-format on
}

void S_DialogSponsorship(Clip& clip) {
    SceneBuilder scene(clip);
    // The corner is placed for a board 400 wide, and 400 * 1.375 = 550 is the width passed below.
    // Change the two together.
    board(scene).at(scaled(0, 0, 1.375, 2.16668701171875));
    closeCorner(scene, 550);
}

void S_DialogStars(Clip& clip) {
    // Ends with the last anchor of THANKS_ARRIVE, so the board and close button stay until the
    // thanks come to rest.
    constexpr FrameRange THROUGHOUT{0, 39};
    SceneBuilder scene(clip);
    board(scene).at({}, THROUGHOUT);
    closeCorner(scene, 400, THROUGHOUT);
    // The thanks start at frame 14 while the bar fades until 19, so the two overlap for a moment.
    tweenThrough(scene.picture(IMAGE_THANK_YOU), THANKS_ARRIVE);
    tweenThrough(scene.child<StarsBar>(), BAR_LEAVES);
}

void S_PlayerIcon(Clip& clip) {
    SceneBuilder(clip).picture(IMAGE_PLAYER_PORTRAIT).at({});
}

void S_DialogOnlineAvatars(Clip& clip) {
    imagePerFrame(clip, IMAGE_AVATARS, AVATARS);
}

void S_StarsBar(Clip& clip) {
    constexpr std::array<double, StarsBar::STARS> SLOT_X{0, 76.3, 152.6, 228.9, 305.3};
    SceneBuilder scene(clip);
    // Frame n shows n lit stars, because a slot turns from unlit to lit at frame slot + 1. On
    // frame 3, slots 0, 1 and 2 are lit, and slots 3 and 4 are not.
    for (const int slot : {0, 4, 3, 2, 1}) {
        scene.picture(IMAGE_STAR_UNLIT).at({SLOT_X[slot]}, {0, slot});
        scene.picture(IMAGE_STAR_LIT).at({SLOT_X[slot]}, {slot + 1, StarsBar::STARS});
    }
}

}  // namespace launcher::Structure
