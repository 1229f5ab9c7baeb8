/*
 * Builds the clips of the health bar, the control pads, the covers and the victory screen. Each
 * function gives its clip pictures and children, and a frame or a range of frames in which each
 * one shows, so the code that drives a clip picks what is seen by choosing its frame. Movement is
 * worked out for each frame by small functions that turn the frame number into a share from 0 to 1
 * and then into a place.
 */
#include <array>
#include <cmath>

#include "core/display/scene_builder.h"
#include "core/display/sprite.h"
#include "game/app/interface/control_pads.h"
#include "game/app/interface/health.h"
#include "game/app/interface/victory.h"
#include "game/config/options.h"
#include "game/config/structure.h"
#include "game/config/tween.h"

// Pictures go by their index in assets/game/manifest.txt, and are placed by their top-left corner.
// A place is {x, y, rotation, scale x, scale y, alpha}.
namespace game::Structure {
namespace {

using core::Clip;
using core::Position;
using core::SceneBuilder;

constexpr double HALF_WIDTH = Options::WINDOW_WIDTH / 2.0;
constexpr int LAST_COVER_FRAME = 9;

// The cast keeps the fraction, which whole-number division would drop. `lastFrame` must not be 0.
double share(int frame, int lastFrame) {
    return static_cast<double>(frame) / lastFrame;
}

/// From 0 to 1, in whole percent rounded to 256ths.
double fadeIn(int frame, int lastFrame) {
    // Whole-number division rounds down: frame 4 of 9 gives 44, then 0.44 x 256 = 112.64, which
    // rounds to 113 / 256.
    const int percent = 100 * frame / lastFrame;
    return std::round(percent / 100.0 * 256) / 256;
}

/// A plain 100 x 100 picture stretched over the window's height.
Position sheet(double width, double alpha = 1) {
    constexpr double SIDE = 100;
    return {0, 0, 0, width / SIDE, Options::WINDOW_HEIGHT / SIDE, alpha};
}

Position cover(int step) {
    return sheet(Options::WINDOW_WIDTH, fadeIn(step, LAST_COVER_FRAME));
}

/// A ring that turns once about its centre while it shrinks and grows back.
void ring(SceneBuilder& scene, std::string_view name, double turn, double large, double small) {
    constexpr int SMALLEST_FRAME = 19;
    constexpr int LAST_FRAME = 39;
    constexpr double RADIUS = 83;
    const auto picture = core::FrameItemDynamic::of<core::Sprite>(35);
    scene.child(picture, name).tween({0, LAST_FRAME}, [=](int frame) {
        // Rises from 0 to 1 over frames 0 to 19 and falls back over the next 20. At frame 29 it is
        // 10 / 20, so a ring from 1 to 0.6895 has scale 0.84475.
        const double shrunk = frame <= SMALLEST_FRAME
                                  ? share(frame, SMALLEST_FRAME)
                                  : share(LAST_FRAME - frame, LAST_FRAME - SMALLEST_FRAME);
        const double scale = std::lerp(large, small, shrunk);
        // The remainder makes the last frame 0 degrees again, so it matches the first and the loop
        // has no jump.
        const double degrees = turn * share(frame % LAST_FRAME, LAST_FRAME);
        // A picture turns about its corner, so the corner itself is carried round the centre. At
        // scale 1 it starts at (-83, -83) and after half a turn is at (83, 83).
        core::Point corner(-RADIUS * scale, -RADIUS * scale);
        corner.setRotation(degrees);
        return Position{corner.x, corner.y, degrees, scale, scale};
    });
}

void rising(Clip& clip, int image, double left) {
    constexpr int LAST_FRAME = 14;
    // One top for each frame. A shorter list would still compile, and the frames left over would
    // jump back to 0.
    constexpr std::array<double, LAST_FRAME + 1> TOPS{
        0, -10, -20, -30, -40, -50, -60, -70, -80, -89.95, -100, -109.95, -120, -130, -140};
    SceneBuilder(clip).picture(image).tween({0, LAST_FRAME}, [=](int frame) {
        return Position{.x = left, .y = TOPS.at(frame), .alpha = fadeIn(frame, LAST_FRAME)};
    });
}

}  // namespace

void S_Health(Clip& clip) {
    // One frame for each damage from 0 up to one below the maximum. The share below divides by the
    // last frame, so the maximum must be above 1.
    constexpr core::FrameRange DAMAGES{0, Health::MAX_DAMAGE - 1};
    SceneBuilder scene(clip);
    scene.picture(30).at({}, DAMAGES);
    scene.child<HealthAnim>("anim_health").tween(DAMAGES, [=](int frame) {
        // The bar moves left as damage grows. A tenth of the way is 3.14, which `slide` rounds to
        // 3.15.
        return Position{slide(29.6, -235, share(frame, DAMAGES.last)), 25.2};
    });
    scene.picture(32).at({31.35, 23.6}, DAMAGES);
    scene.picture(33).at({3.9, 4.15}, DAMAGES);
}

void S_HealthAnim(Clip& clip) {
    SceneBuilder(clip).picture(31).at({});
}

void S_ContainerControl(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<ControlButtonPlayer_1>().at({});
    scene.child<ControlButtonPlayer_2>().at({HALF_WIDTH, 0});
}

void S_ControlButtonPlayer_1(Clip& clip) {
    constexpr double X = HALF_WIDTH / 2;
    constexpr double Y = Options::WINDOW_HEIGHT / 2.0;
    // Brings the larger ring, 166 px across at scale 1, to about 100 px.
    constexpr double RING_SCALE = 0.6024169921875;
    SceneBuilder scene(clip);
    scene.picture(34).at(sheet(HALF_WIDTH),
                         {ControlButton::FRAME_START, ControlButton::FRAME_ANIM});
    scene.child<AnimWaitClick>().at({X, Y, 0, RING_SCALE, RING_SCALE},
                                    {ControlButton::FRAME_START});
    scene.child<AnimConfirmClick>().at({X, Y}, {ControlButton::FRAME_ANIM});
    // The sole content of this frame: the sheet and both animations end before it.
    scene.picture(46).at(sheet(HALF_WIDTH), {ControlButton::FRAME_ENABLE_CONTROL});
}

void S_ControlButtonPlayer_2(Clip& clip) {
    // The same places serve both pads, because the container shifts the second one by half the
    // window.
    S_ControlButtonPlayer_1(clip);
}

void S_AnimWaitClick(Clip& clip) {
    SceneBuilder scene(clip);
    // Both rings shrink and grow in step, so this one stays inside the other while they turn
    // opposite ways.
    ring(scene, "circle_2", -360, 0.72287, 0.38136);
    ring(scene, "circle_1", 360, 1, 0.6895);
}

// clang-format off
void S_AnimConfirmClick(Clip& clip) {
    // The corner moves out to -45 by frame 5, back to -25 at frame 7 and settles at -35, so the
    // picture swells, dips and comes to rest. The last one is held to frame 19.
    SceneBuilder scene(clip);
    scene.picture(36).at({ -0.5,  -0.5 }, {0});
    scene.picture(37).at({ -9.4,  -8.15}, {1});
    scene.picture(38).at({-18.3, -15.85}, {2});
    scene.picture(39).at({-27.2, -23.5 }, {3});
    scene.picture(40).at({-36.1, -31.15}, {4});
    scene.picture(41).at({-45,   -38.8 }, {5});
    scene.picture(42).at({-35,   -30.2 }, {6});
    scene.picture(43).at({-25,   -21.55}, {7});
    scene.picture(44).at({-30,   -25.85}, {8});
    scene.picture(45).at({-35,   -30.2 }, {9, 19});
}
// clang-format on

void S_AnimHide(Clip& clip) {
    SceneBuilder(clip).picture(49).tween({0, LAST_COVER_FRAME}, cover);
}

void S_AnimShow(Clip& clip) {
    // Frame 0 takes step 9, fully opaque, and frame 9 takes step 0, fully clear.
    const auto backwards = [](int frame) { return cover(LAST_COVER_FRAME - frame); };
    SceneBuilder(clip).picture(49).tween({0, LAST_COVER_FRAME}, backwards);
}

void S_Victory(Clip& clip) {
    SceneBuilder scene(clip);
    scene.picture(50).at(sheet(Options::WINDOW_WIDTH));
    scene.child<IconUsers>().at({490, 280});
}

void S_IconUsers(Clip& clip) {
    SceneBuilder scene(clip);
    // One result to a frame, so a single icon shows at a time: in the middle, to the left or to
    // the right.
    scene.child<AnimVictory_0>().at({}, {0});
    scene.child<AnimVictory_1>().at({-275.55, 0}, {1});
    scene.child<AnimVictory_2>().at({275.55, 0}, {2});
}

void S_AnimVictory_0(Clip& clip) {
    rising(clip, 51, -168);
}
void S_AnimVictory_1(Clip& clip) {
    rising(clip, 52, -87.75);
}
void S_AnimVictory_2(Clip& clip) {
    rising(clip, 53, -87.75);
}

}  // namespace game::Structure
