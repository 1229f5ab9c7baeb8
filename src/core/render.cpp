/*
 * Walks visible clips depth first; a clip that is hidden or refused takes its whole subtree out of
 * the walk.
 */
#include "core/render.h"

#include "core/display/clip.h"

namespace core {

void Render::draw_rect(Clip& clip) {
    if (!clip.visible) return;
    for (const auto& child : clip.children) draw_rect(*child);
}

void Render::draw_clip(Clip& clip) {
    if (!clip.visible || !is_draw(clip.get_global_rect())) return;
    for (const auto& child : clip.children) draw_clip(*child);
}

bool Render::is_draw(const Rectangle& box) const {
    // Without a rectangle, each box is refused.
    return render_rect && render_rect->collisionRectangle(box);
}

}  // namespace core
