#pragma once

#include <optional>

#include "core/types/rectangle.h"

namespace core {

class Clip;

/// Hooks for drawing by changed areas. They draw nothing, since both the GPU renderer and the
/// host's display list draw by themselves.
class Render {
public:
    explicit Render(const Rectangle& window = {}) : window_rec(window) {}

    void render(Clip& /*root*/) {}
    void addRenderRectangle(const Rectangle& /*changed*/) {}
    void updateWindow() { addRenderRectangle(window_rec); }

    /// Both walk the visible clips of a subtree; `draw_clip` skips those that `is_draw` refuses.
    void draw_rect(Clip& clip);
    void draw_clip(Clip& clip);
    bool is_draw(const Rectangle& box) const;

    void draw_render_rect() {}
    void clear_draw_rect() {}
    void calc_draw_rect() {}
    void clear() {}

    Rectangle window_rec;

private:
    std::optional<Rectangle> render_rect;
};

}  // namespace core
