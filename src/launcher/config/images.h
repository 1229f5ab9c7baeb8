/*
 * Numbers the start screen's pictures, for use as indexes by the scene descriptions. Several gaps
 * are runs that code walks by adding to the first index.
 */
#pragma once

namespace launcher {

/// The image indexes of assets/launcher/manifest.txt. A button's down look follows its up look.
enum Image {
    IMAGE_BACKGROUND = 0,
    IMAGE_BOTTOM_STRIP = 1,
    IMAGE_EMPTY_CELL = 2,
    IMAGE_DISC = 3,
    IMAGE_PLAY = 4,
    IMAGE_BADGE = 6,
    // Ten images, 7 to 16, one for each frame of S_BlueNumberSet.
    IMAGE_BLUE_DIGITS = 7,
    IMAGE_RED_DIGITS = 17,
    IMAGE_SOUND_ON = 27,
    IMAGE_SOUND_OFF = 28,
    IMAGE_MUSIC = 29,
    IMAGE_LIKE = 31,
    IMAGE_ABOUT = 33,
    IMAGE_ABOUT_DISABLED = 35,
    IMAGE_STARS = 36,
    IMAGE_FADE = 38,
    IMAGE_COVER = 39,
    // Nine images, 40 to 48, that S_DialogBG lays out in rows.
    IMAGE_BOARD_PIECES = 40,
    IMAGE_ONE_PLAYER = 49,
    IMAGE_TWO_PLAYERS = 51,
    IMAGE_SMALL_DISC = 53,
    IMAGE_CLOSE_UP = 54,
    IMAGE_CLOSE_DOWN = 55,
    IMAGE_EASY = 56,
    IMAGE_NORMAL = 58,
    IMAGE_HARD = 60,
    IMAGE_STAR_UNLIT = 62,
    IMAGE_STAR_LIT = 63,
    IMAGE_THANK_YOU = 64,
    IMAGE_AVATARS = 65,
    IMAGE_PORTRAIT_FRAME = 165,
    IMAGE_PLAYER_PORTRAIT = 166,
};

}  // namespace launcher
