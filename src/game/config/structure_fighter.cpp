/*
 * Lays out a fighter as a tree of clips. The player's clip places his parts, and each part's clip
 * holds its picture, the boxes of its body and, as named Dot children, the points where it hangs
 * on a neighbour. Each joint is named from the outer part to the inner one, as from brush to
 * forearm to shoulder to thorax to pelvis, so the pelvis has no anchor of its own. Anchors and
 * boxes are in the part's own coordinates and move with its place.
 */
#include "core/display/scene_builder.h"
#include "game/app/markers.h"
#include "game/app/player/part.h"
#include "game/config/structure.h"

// A fighter faces right, with his origin between his feet. Each `Box` is one rectangle of a part's
// body, 30 px times its scale. A joint's anchor is named after its own part and then the other.
// A place is {x, y, rotation, scale x, scale y}.
namespace game::Structure {
namespace {

using core::Clip;
using core::SceneBuilder;

// Blue stands on frame 0 and red on frame 1, so the frame of the clip picks the costume. Both
// players can therefore share one layout.
void costumes(Clip& clip, int blueImage, int redImage, const core::Position& corner) {
    SceneBuilder scene(clip);
    scene.picture(blueImage).at(corner, {0});
    scene.picture(redImage).at(corner, {1});
}

}  // namespace

// clang-format off
void S_Player_1(Clip& clip) {
    // Forearm and Brush share this tilt. Turning just one of them would move its end of the joint
    // between them.
    constexpr double GUN_TILT = -19.1905975;
    constexpr double GUN_SCALE = 0.9999951;
    // So near 1 that a 200 px picture shrinks by about 0.003 px.
    constexpr double LEG_SCALE = 0.9999847;
    SceneBuilder scene(clip);
    // Within 4 px of the right shoulder's joint, which lies at (-63.8 + 34.95, -491.8 - 68.05) =
    // (-28.85, -559.85). Move the two together.
    scene.child<BoxRotation>() .at({-29.2,  -563.55});
    scene.child<BrushLeft>()   .at({ 72.95, -322.35});
    scene.child<ForearmLeft>() .at({ 65.95, -396.6});
    scene.child<ShoulderLeft>().at({ 63.95, -495.1});
    scene.child<Thorax>()      .at({ 15.6,  -506.85});
    scene.child<Head>()        .at({ 18.9,  -710.9});
    scene.child<Pelvis>()      .at({-0.3,   -303.8});
    // The lower box of the foot ends 31.3 px below the part's origin, so this sole is at about y =
    // -1. The left one, placed at -43.1, ends near -11.8.
    scene.child<Foot>()        .at({-49.5,  -32.3});
    scene.child<Leg>()         .at({-74.25, -128.25});
    scene.child<FootLeft>()    .at({ 64.9,  -43.1});
    scene.child<LegLeft>()     .at({ 36.8,  -143.55, 0, LEG_SCALE, LEG_SCALE});
    scene.child<Brush>()       .at({-20.3,  -272, GUN_TILT, GUN_SCALE, GUN_SCALE});
    scene.child<Forearm>()     .at({-76.9,  -388.7, GUN_TILT, GUN_SCALE, GUN_SCALE});
    scene.child<Shoulder>()    .at({-63.8,  -491.8});
}

void S_Player_2(Clip& clip)   { S_Player_1(clip); }
// Centred on its origin, so a Box scales evenly to all sides and its place is the middle of the
// rectangle.
void S_Box(Clip& clip)        { SceneBuilder(clip).picture(2).at({-15, -15}); }
void S_AnimHead(Clip& clip)   { costumes(clip, 8, 9, {-111.5, -111.5}); }
void S_AnimThorax(Clip& clip) { costumes(clip, 6, 7, {-59, -123.5}); }
// clang-format on

void S_Head(Clip& clip) {
    SceneBuilder scene(clip);
    // 3.69 x 30 by 7.05 x 30 gives about 111 x 211 px. The next box is wide and low, and the two
    // form a cross.
    scene.child<Box>().at({16.2, -1, 0, 3.694458, 7.048996});
    scene.child<Box>().at({0.55, -20.2, 0, 7.3138428, 1.8297119});
    scene.child<AnimHead>().at({});
    scene.child<Dot>("head_thorax").at({5, 86.85});
}

void S_Thorax(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({5.6, 22.45, 0, 3.7333374, 6.3629608});
    scene.child<Box>().at({7.15, -89.9, 10.4785461, 1.0702168, 1.8240456});
    scene.child<AnimThorax>().at({});
    scene.child<Dot>("thorax_pelvis").at({8.5, 96.5});
}

void S_Pelvis(Clip& clip) {
    // A low band on top and two long boxes that lean apart below it.
    SceneBuilder scene(clip);
    scene.child<Box>().at({21.2, -95.85, 0, 3.276001, 0.7233276});
    scene.child<Box>().at({-23.35, 5.05, 15.9893799, 2.1892853, 6.285673});
    scene.child<Box>().at({47.8, -3.3, -6.7174988, 1.804564, 5.9164583});
    scene.picture(10).at({-77.5, -109});
}

void S_Shoulder(Clip& clip) {
    SceneBuilder scene(clip);
    // The tilt carries the upper end to the right, where the anchor lies just inside the box.
    scene.child<Box>().at({3.6, 0.75, 26.5370636, 0.9999936, 5.5995876});
    scene.picture(17).at({-47.5, -77.55});
    scene.child<Dot>("shoulder_right_thorax").at({34.95, -68.05});
}

void S_ShoulderLeft(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({-1.15, 0.8, -0.7072449, 0.9999999, 4.5828688});
    scene.picture(5).at({-17.05, -70.55});
    scene.child<Dot>("shoulder_left_thorax").at({1.95, -63});
}

void S_Forearm(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({-0.65, -0.75, -3.5737152, 0.9999914, 3.7330914});
    scene.picture(16).at({-16.95, -49.5});
    scene.child<Dot>("forearm_right_shoulder_right").at({-1, -39.75});
}

void S_ForearmLeft(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({0.5, 0.5, -1.9759216, 0.7938071, 2.7634232});
    scene.picture(4).at({-14, -44.05});
    scene.child<Dot>("forearm_left_shoulder_left").at({-1.5, -32.75});
}

void S_Brush(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({26.15, 59.25, 3.7304535, 0.4425119, 1.5838039});
    // Ends near y = 37, just past the top of the box before it, so the two form one unbroken bar.
    scene.child<Box>().at({24.85, 0.45, 3.7313232, 0.9027771, 2.421762});
    scene.child<Box>().at({-10.7, -54.1, 0, 1.6849976, 2.5779114});
    scene.picture(15).at({-45.05, -87.45});
    // The line from this dot to the next leans 3.8 degrees, nearly the tilt of the two narrow
    // boxes. Turn the boxes and the dots together.
    scene.child<Dot>("dot_sight_0").at({29.1, 19.3});
    scene.child<Dot>("dot_sight_1").at({25.35, 75.35});
    scene.child<Dot>("brush_right_forearm_right").at({-12.15, -82.5});
}

void S_BrushLeft(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({0.6, 2.6, -7.2498016, 1.4637273, 2.9141948});
    scene.picture(3).at({-21, -43.5});
    scene.child<Dot>("brush_left_forearm_left").at({-3.5, -36});
}

void S_Leg(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({6.4, 0.05, 11.4878693, 2.4901776, 6.0415288});
    scene.picture(12).at({-55.5, -90.05});
    scene.child<Dot>("leg_right_pelvis").at({25, -95});
}

void S_LegLeft(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({6.3, 2.4, 7.496582, 2.3539065, 5.8504724});
    scene.picture(14).at({-53.45, -94.05});
    scene.child<Dot>("leg_left_pelvis").at({14, -92});
}

void S_Foot(Clip& clip) {
    SceneBuilder scene(clip);
    // Its top edge is near y = 0.1 and the next box ends near 1.3, so they overlap and leave no
    // gap. The left foot repeats both boxes.
    scene.child<Box>().at({0.1, 15.7, 0, 4.1990204, 1.0417328});
    scene.child<Box>().at({-27.4, -14.35, 0, 2.335083, 1.0417328});
    scene.picture(11).at({-65.5, -33.45});
    scene.child<Dot>("foot_right_leg_right").at({-25, -25});
}

void S_FootLeft(Clip& clip) {
    SceneBuilder scene(clip);
    scene.child<Box>().at({0.1, 15.7, 0, 4.1990204, 1.0417328});
    scene.child<Box>().at({-27.4, -14.35, 0, 2.335083, 1.0417328});
    scene.picture(13).at({-65.5, -32.95});
    scene.child<Dot>("foot_left_leg_left").at({-25, -25});
}

}  // namespace game::Structure
