#pragma once

#include <cairo.h>

#include "game/app/game.h"

namespace fighter_sheet {

/// Draws what the physics sees over a picture of the arena: every body's shapes, the joints'
/// anchors, the gun sights with their line of fire, and a key. One unit is one design pixel.
void drawOverlay(cairo_t* cairo, const game::Game& scene);

}  // namespace fighter_sheet
