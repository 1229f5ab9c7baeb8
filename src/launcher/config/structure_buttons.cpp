/*
 * Builds the button scenes as short timelines in which the frame number stands for the button's
 * state. Each scene function passes a list of looks to one shared helper, directly or through the
 * shorthand for the common up and down pair, and the helper turns list positions into frames.
 */
#include <initializer_list>

#include "launcher/config/structure.h"
#include "launcher/config/structure_helpers.h"

namespace launcher::Structure {
namespace {

// The image is an int rather than an Image, so that an index such as up + 1 fits without a cast.
struct Look {
    int image;
    Position offset = {};
};

/// A frame for each look: up, up and hovered, down, down and hovered, disabled.
void looks(Clip& clip, std::initializer_list<Look> frames) {
    // The order of the list is the frame order, so an entry left out would shift the states after
    // it.
    SceneBuilder scene(clip);
    int frame = 0;
    for (const auto& [image, offset] : frames) scene.picture(image).at(offset, {frame++});
}

// Hovering changes nothing here. With IMAGE_PLAY, frames 0 and 1 show image 4, and frames 2 and 3
// show image 5.
void upAndDown(Clip& clip, Image up, const Position& offset) {
    looks(clip, {{up, offset}, {up, offset}, {up + 1, offset}, {up + 1, offset}});
}

}  // namespace

// clang-format off
void S_ButtonPlay(Clip& clip)           { upAndDown(clip, IMAGE_PLAY,        {-92.5, -92.5}); }
void S_ButtonMusic(Clip& clip)          { upAndDown(clip, IMAGE_MUSIC,       {-25,   -25}); }
void S_ButtonLike(Clip& clip)           { upAndDown(clip, IMAGE_LIKE,        {0,     0}); }
void S_ButtonStars(Clip& clip)          { upAndDown(clip, IMAGE_STARS,       {-35,   -35}); }
void S_ButtonPlayerVsAi(Clip& clip)     { upAndDown(clip, IMAGE_ONE_PLAYER,  {0,     0}); }
void S_ButtonPlayerVsPlayer(Clip& clip) { upAndDown(clip, IMAGE_TWO_PLAYERS, {0,     0}); }
void S_ButtonOnlinePlay(Clip& clip)     { upAndDown(clip, IMAGE_PLAY,        {-92.5, -92.5}); }
void S_ButtonAiEasy(Clip& clip)         { upAndDown(clip, IMAGE_EASY,        {0,     -39.05}); }
void S_ButtonAiNormal(Clip& clip)       { upAndDown(clip, IMAGE_NORMAL,      {0,     -39.05}); }
void S_ButtonAiHard(Clip& clip)         { upAndDown(clip, IMAGE_HARD,        {0,     -39.05}); }
// clang-format on

void S_ButtonSound(Clip& clip) {
    constexpr Look ON{IMAGE_SOUND_ON, {-25, -24.8}};
    constexpr Look OFF{IMAGE_SOUND_OFF, {-25, -25.2}};
    looks(clip, {ON, ON, OFF, OFF});
}

void S_ButtonAbout(Clip& clip) {
    constexpr Look UP{IMAGE_ABOUT, {-35, -35}};
    constexpr Look DOWN{IMAGE_ABOUT + 1, UP.offset};
    looks(clip, {UP, UP, DOWN, DOWN, {IMAGE_ABOUT_DISABLED, UP.offset}});
}

// The down look appears on frame 3 alone, so a button held down without the pointer over it looks
// up.
void S_ButtonClose(Clip& clip) {
    looks(clip, {{IMAGE_CLOSE_UP}, {IMAGE_CLOSE_UP}, {IMAGE_CLOSE_UP}, {IMAGE_CLOSE_DOWN}});
}

}  // namespace launcher::Structure
