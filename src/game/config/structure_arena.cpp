/*
 * Lays out the arena as a tree of clips. The model holds the game; the game holds the background,
 * the level, the two health bars and the pads; the level holds its walls, the fighters and the
 * bonuses. Each builder receives one clip and adds children or pictures to it through a
 * SceneBuilder, with places relative to that clip. The badges share one helper, which animates
 * them, while the bullet has two separate frames. Other code looks these children up by type or
 * name, so removing or renaming one affects more than the picture.
 */
#include <cmath>

#include "core/display/scene_builder.h"
#include "game/app/game.h"
#include "game/app/interface/control_pads.h"
#include "game/app/interface/health.h"
#include "game/app/level/bonus.h"
#include "game/app/level/bonus_container.h"
#include "game/app/level/border.h"
#include "game/app/level/hole.h"
#include "game/app/level/level.h"
#include "game/app/markers.h"
#include "game/app/player/fighters.h"
#include "game/config/structure.h"
#include "game/config/tween.h"

// Pictures go by their index in assets/game/manifest.txt, and are placed by their top-left corner.
// A place is {x, y, rotation, scale x, scale y}.
namespace game::Structure {
namespace {

using core::Clip;
using core::Point;
using core::SceneBuilder;

/// A badge at half size, which shrinks away over nine frames as its corner moves inwards.
void bonus(Clip& clip, int image, Point firstCorner, Point lastCorner) {
    constexpr int LAST_FRAME = 9;
    constexpr double MARKER_SCALE = 1.6666717529296875;
    SceneBuilder scene(clip);
    // The marker is not part of the tween and keeps its size while the badge shrinks. Scaled by
    // about 1.67, the corner of S_Circle at -15 lands at -25.
    scene.child<Circle>().at({0, 0, 0, MARKER_SCALE, MARKER_SCALE});
    scene.picture(image).tween({0, LAST_FRAME}, [=](int frame) {
        // The cast avoids integer division, which would give 0 until the last frame. Frame 0 has
        // scale 0.5, frame 3 has 0.35 and frame 9 has 0.05.
        const double done = static_cast<double>(frame) / LAST_FRAME;
        const double scale = std::lerp(0.5, 0.05, done);
        // A picture hangs from its top-left corner, so shrinking alone would pull it up and to the
        // left. Moving the corner towards the origin keeps it roughly centred.
        return core::Position{slide(firstCorner.x, lastCorner.x, done),
                              slide(firstCorner.y, lastCorner.y, done), 0, scale, scale};
    });
}

}  // namespace

// clang-format off
void S_Model(Clip& clip)      { SceneBuilder(clip).child<Game>().at({}); }
void S_Background(Clip& clip) { SceneBuilder(clip).picture(0).at({-108, 0}); }
void S_Border(Clip& clip)     { SceneBuilder(clip).picture(1).at({-50, -50}); }
void S_Circle(Clip& clip)     { SceneBuilder(clip).picture(18).at({-15, -15}); }
void S_Hole(Clip& clip)       { SceneBuilder(clip).picture(54).at({-23.5, -19.5}); }

void S_Bullet(Clip& clip) {
    SceneBuilder scene(clip);
    // The last argument is the frame that shows the picture, so the two pictures do not appear
    // together.
    scene.picture(47).at({-10,  -4}, {0});
    scene.picture(48).at({-17, -11}, {1});
}

void S_Game(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Background>()      .at({});
    scene.child<Level>()           .at({});
    // Both bars are of one class and are told apart by name. Player_1 charges his damage to
    // health_1, Player_2 to health_2.
    scene.child<Health>("health_1").at({  5, 5});
    scene.child<Health>("health_2").at({641, 0});
    scene.child<ContainerControl>().at({});
}

void S_Level(Clip& clip) {
    SceneBuilder scene(clip);
    // Against the window's edges: right, floor, left, ceiling.
    scene.child<Border>().at({ 975,    320, 0,  0.2999267578125,   6.99993896484375});
    // The corner in S_Border is 50 up and left of its origin. Scaled by 0.3 that is 15, so the
    // floor's top edge lies at 640, the window's height; scaled by 9.6 it is 480, so the floor
    // starts at x 0. By the same sum the right wall begins at 960.
    scene.child<Border>().at({ 480,    655, 0,  9.60015869140625,  0.300018310546875});
    scene.child<Border>().at({ -15,    320, 0,  0.300018310546875, 6.99993896484375});
    scene.child<Border>().at({ 480,    -15, 0,  9.599960327148438, 0.300018310546875});
    // Further out, for whatever gets past those: left, right, top, bottom.
    scene.child<Border>().at({-250,    320, 0,  1.00006103515625,  9.999923706054688});
    // This wall begins near 1144, well beyond the window's 960, and the bottom one near 820,
    // leaving room under the floor for the parked bonuses.
    scene.child<Border>().at({1193.9,  320, 0,  1.00006103515625,  9.999923706054688});
    scene.child<Border>().at({ 471.75,-230, 0, 15.442474365234375, 1.00006103515625});
    scene.child<Border>().at({ 472.1,  870, 0, 15.442474365234375, 1.00006103515625});

    scene.child<ContainerForSpritesBg>().at({});
    // The fighters stand 150 from either side, as 960 - 150 is 810. Both scales are positive here,
    // because Player_2 turns himself round on reaching the root; a negative one would be flipped
    // back.
    scene.child<Player_2>()             .at({810, 625, 0, 0.36395263671875, 0.364288330078125});
    scene.child<Player_1>()             .at({150, 625, 0, 0.3641357421875,  0.3642578125});
    scene.child<BonusContainer>()       .at({480, 640});
}

// Parked below the floor. The order counts: the first and the last are picked half as often.
void S_BonusContainer(Clip& clip) {
    // Places are relative to the container at 480, 640. A badge at y 93 is therefore at 733 in the
    // level, and the first one's x of -348.85 comes to 131.15.
    SceneBuilder scene(clip);
    scene.child<BonusReflectionDown>()      .at({-348.85, 93});
    scene.child<BonusReflectionUp>()        .at({-183.9,  93});
    scene.child<BonusBack>()                .at({-263.9,  93});
    scene.child<BonusDamage2x>()            .at({ -11,    93});
    scene.child<BonusDamage05x>()           .at({-100,    93});
    scene.child<BonusDivision2x>()          .at({ 139,    93});
    scene.child<BonusDivision3x>()          .at({ 218,    93});
    scene.child<BonusExplosion>()           .at({ 379,    93});
    scene.child<BonusHorizontallyDivision>().at({ 297,    93});
    scene.child<BonusVerticalDivision>()    .at({  63,    93});
    scene.child<BonusHealth>()              .at({ 450,    90});
}

// The badges differ just in their picture and in its corner at the first and the last frame. A new
// picture of another size needs both corners measured again.
void S_BonusReflectionDown(Clip& clip)       { bonus(clip, 19, {-29,    -30.65}, {-3.05, -4.9}); }
void S_BonusReflectionUp(Clip& clip)         { bonus(clip, 20, {-28.75, -30.65}, {-3,    -4.9}); }
void S_BonusBack(Clip& clip)                 { bonus(clip, 21, {-28.75, -30.9},  {-3,    -4.95}); }
void S_BonusDamage2x(Clip& clip)             { bonus(clip, 22, {-28.75, -30.9},  {-3,    -3.55}); }
void S_BonusDamage05x(Clip& clip)            { bonus(clip, 23, {-28.75, -30.9},  {-3,    -3.35}); }
void S_BonusDivision2x(Clip& clip)           { bonus(clip, 24, {-28.75, -30.65}, {-3,    -4.9}); }
void S_BonusDivision3x(Clip& clip)           { bonus(clip, 25, {-28.75, -30.65}, {-3,    -4.9}); }
void S_BonusExplosion(Clip& clip)            { bonus(clip, 26, {-28.75, -30.65}, {-3,    -4.9}); }
void S_BonusHorizontallyDivision(Clip& clip) { bonus(clip, 27, {-28.75, -30.9},  {-3,    -4.95}); }
void S_BonusVerticalDivision(Clip& clip)     { bonus(clip, 28, {-28.75, -30.9},  {-3,    -4.95}); }
void S_BonusHealth(Clip& clip)               { bonus(clip, 29, {-28.5,  -28.5},  {-3.05, -4.95}); }
// clang-format on

}  // namespace game::Structure
