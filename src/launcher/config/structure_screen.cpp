/*
 * Lays out the root, the start screen and its numbers. The root holds one Launcher clip, upright
 * on one frame and turned on the other, and that clip places the background, the catalogue, the
 * controls with their shadow discs, and the two layers for dialogs. Numbers are nested: a badge
 * holds a number clip, which holds a set with one digit image per frame.
 */
#include "launcher/app/dialogs/dialog_buttons.h"
#include "launcher/app/dialogs/shading.h"
#include "launcher/app/dialogs/shadow.h"
#include "launcher/app/launcher/catalog_games/catalog_games.h"
#include "launcher/app/launcher/catalog_games/catalog_item.h"
#include "launcher/app/launcher/game_image.h"
#include "launcher/app/launcher/info_player.h"
#include "launcher/app/launcher/launcher.h"
#include "launcher/app/launcher/screen_buttons.h"
#include "launcher/config/base_root.h"
#include "launcher/config/structure.h"
#include "launcher/config/structure_helpers.h"
#include "launcher/config/tables.h"

namespace launcher::Structure {
namespace {

constexpr int DIGITS = 10;
// Moves the digit up and left of the number clip's origin, so that badgeWith can put the number on
// the badge's own origin.
constexpr Position CENTRED_DIGIT{-15.5, -20.5};

// Number is the clip class placed on the badge, which is what tells the two players' badges apart.
template <class Number>
void badgeWith(Clip& clip) {
    SceneBuilder scene(clip);
    scene.picture(IMAGE_BADGE).at({-38, -37.65});
    scene.child<Number>().at({});
}

}  // namespace

// Turning by -90 sends a point (x, y) to (y, -x), which would lie above the stage. Moving down by
// DESIGN_WIDTH brings it back: the corner (640, 960) lands on (960, 0), and (0, 0) on (0, 640).
void S_Model(Clip& clip) {
    SceneBuilder(clip)
        .child<Launcher>()
        .at({0, 1}, {BaseRoot::FRAME_UPRIGHT})
        .at({.y = DESIGN_WIDTH, .rotation = -90}, {BaseRoot::FRAME_TURNED});
}

void S_Launcher(Clip& clip) {
    constexpr double PLAY = 0.70269775390625;
    constexpr double UNDER_COUNT = 0.4594573974609375;
    constexpr double UNDER_SWITCH = 0.3243255615234375;
    constexpr double UNDER_SIDE_BUTTON = 0.356781005859375;
    SceneBuilder scene(clip);
    // clang-format off
    scene.child<GameImage>()   .at(scaled(0,      0,      6.399993896484375,  5.00018310546875));
    scene.child<LauncherBg>()  .at(scaled(0,      0,      1.000030517578125,  1.00006103515625));
    scene.child<CatalogGames>().at(scaled(24,     515,    0.9999847412109375, 1));
    disc(scene)                .at(scaled(255,    342.35, PLAY));
    // The button's origin is its middle, while a disc is placed by its corner. The picture's left
    // edge is 325.25 - 92.5 * 0.7027, about 260.25, which is 5.25 inside the disc.
    scene.child<ButtonPlay>()  .at(scaled(325.25, 412.6,  PLAY));
    disc(scene)                .at(scaled(152.8,  387.35, UNDER_COUNT));
    scene.child<InfoPlayer1>() .at(      {195.3,  429.85});
    disc(scene)                .at(scaled(402.25, 387.35, UNDER_COUNT));
    scene.child<InfoPlayer2>() .at(      {444.75, 429.85});
    disc(scene)                .at(scaled(19.2,   19.2,   UNDER_SWITCH));
    scene.child<ButtonSound>() .at(      {49.2,   49.25});
    disc(scene)                .at(scaled(81.05,  19.2,   UNDER_SWITCH));
    scene.child<ButtonMusic>() .at(      {111.05, 49.2});
    disc(scene)                .at(scaled(556.25, 148.5,  UNDER_SIDE_BUTTON));
    // This button's picture starts at its origin, while those of ButtonAbout and ButtonStars start
    // at -35. Hence 559.25 here and 594.25 there, which give the same left edge, 3 inside the
    // discs.
    scene.child<ButtonLike>()  .at(      {559.25, 151.5});
    disc(scene)                .at(scaled(556.25, 291.35, UNDER_SIDE_BUTTON));
    scene.child<ButtonAbout>() .at(      {594.25, 329.35});
    disc(scene)                .at(scaled(556.25, 219.9,  UNDER_SIDE_BUTTON));
    scene.child<ButtonStars>() .at(      {594.25, 257.9});
    // The dialog layer and the cover come last, in that order, after the controls they have to lie
    // over.
    scene.child<Shading>()     .at(scaled(0,      0,      1,                  1.00006103515625));
    scene.child<Shadow>()      .at(scaled(0,      0,      0.9999847412109375, 1.00006103515625));
    // clang-format on
}

void S_LauncherBg(Clip& clip) {
    SceneBuilder scene(clip);
    scene.picture(IMAGE_BACKGROUND).at({});
    // Starts beyond the design height of 960, so it is outside the upright design area.
    scene.picture(IMAGE_BOTTOM_STRIP).at({-1.15, 1022.15});
}

// The description adds nothing, so any content has to be put into the clip elsewhere. S_Launcher
// still gives the clip its place and its scale.
void S_GameImage(Clip& /*clip*/) {}

// clang-format off
void S_CatalogGames(Clip& clip)    { SceneBuilder(clip).child<CatalogFreeItem>().at({}); }
void S_CatalogFreeItem(Clip& clip) { SceneBuilder(clip).picture(IMAGE_EMPTY_CELL).at({}); }
void S_InfoPlayer1(Clip& clip)     { badgeWith<ItemNumber1>(clip); }
void S_InfoPlayer2(Clip& clip)     { badgeWith<ItemNumber2>(clip); }
void S_Shading(Clip& clip)         { SceneBuilder(clip).picture(IMAGE_FADE).at({}); }
void S_Shadow(Clip& clip)          { SceneBuilder(clip).picture(IMAGE_COVER).at({}); }

void S_ItemNumber1(Clip& clip)     { SceneBuilder(clip).child<BlueNumberSet>().at(CENTRED_DIGIT); }
void S_ItemNumber2(Clip& clip)     { SceneBuilder(clip).child<RedNumberSet>().at(CENTRED_DIGIT); }
// The online dialog's levels reuse the number scenes, blue for the player and red for the
// opponent.
void S_PlayerLevel(Clip& clip)     { S_ItemNumber1(clip); }
void S_OpponentLevel(Clip& clip)   { S_ItemNumber2(clip); }
// Frame 0 shows image 7 and frame 9 shows image 16, the last before the red run begins at 17.
void S_BlueNumberSet(Clip& clip)   { imagePerFrame(clip, IMAGE_BLUE_DIGITS, DIGITS); }
void S_RedNumberSet(Clip& clip)    { imagePerFrame(clip, IMAGE_RED_DIGITS, DIGITS); }
// clang-format on

}  // namespace launcher::Structure
