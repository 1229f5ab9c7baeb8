/*
 * Turns display objects into patches on a draw list. A `Painter` is a value that carries
 * transform, clip, alpha and blend mode; nested objects get a changed copy, so the outer state
 * stays as it was, while all copies append to the same list, which must outlive them. Each area
 * becomes an outline on the screen, is cut to the clip, and is dropped if nothing is left.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t FEWEST_CORNERS = 3;

/// Positive when the way from `from` over `to` to `point` turns clockwise on the screen.
double turn(Vec2 from, Vec2 to, Vec2 point) {
    // From (0, 0) over (10, 0) to (10, 10) this gives 100, twice the area of the triangle.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Clockwise even under a mirror, and empty when there is no area to speak of.
Outline outlineOf(Rect area, const Transform& map) {
    const double right = area.x + area.width;
    const double bottom = area.y + area.height;
    Outline outline{map({area.x, area.y}), map({right, area.y}), map({right, bottom}),
                    map({area.x, bottom})};
    const double winding = turn(outline[0], outline[1], outline[2]);
    // Stops flat areas as well as those with infinite or NaN corners.
    if (!std::isnormal(winding)) return {};
    // `cutAlong` takes the clockwise side as the inside, so a mirrored outline used as a clip
    // would keep the wrong part.
    if (winding < 0) std::ranges::reverse(outline);
    return outline;
}

/// The part of an outline on the inner side of one edge of a clockwise outline.
Outline cutAlong(const Outline& outline, Vec2 from, Vec2 to) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 next = outline[(i + 1) % outline.size()];
        const double depth = turn(from, to, corner);
        const double nextDepth = turn(from, to, next);
        if (depth >= 0) kept.push_back(corner);
        // Strictly less, so a corner that lies on the edge, already kept above, is not added again
        // as a crossing.
        if (depth * nextDepth < 0) {
            // Depths of 30 and -10 give 0.75: the edge is crossed three quarters of the way to the
            // next corner.
            const double share = depth / (depth - nextDepth);
            kept.push_back(
                {std::lerp(corner.x, next.x, share), std::lerp(corner.y, next.y, share)});
        }
    }
    return kept;
}

}  // namespace

Painter::Painter(DrawList& list)
    : list_(&list), clip_(std::make_shared<Outline>(outlineOf(rectOf(list.screen), {}))) {}

Painter Painter::transformed(const Transform& inner) const {
    Painter painter = *this;
    painter.toScreen_ = toScreen_ * inner;
    return painter;
}

Painter Painter::clippedTo(Rect area) const {
    Painter painter = *this;
    // A new outline instead of a change to the old one, which other painters share.
    painter.clip_ = std::make_shared<Outline>(visiblePartOf(area));
    return painter;
}

void Painter::draw(const DisplayObject& object) const {
    const bool shows = object.visible() && object.alpha() > 0;
    if (!shows) return;
    Painter inside = transformed(object.transform());
    // Alphas multiply down the nesting: 0.5 inside 0.5 gives 0.25.
    inside.alpha_ *= std::min(object.alpha(), 1.0);
    // An object with the Normal mode takes over the mode of what surrounds it.
    if (object.blendMode() != BlendMode::Normal) inside.blendMode_ = object.blendMode();
    object.paint(inside);
}

void Painter::drawPicture(std::shared_ptr<const BitmapData> picture, Rect region, Rect area) const {
    // Without an inverse, as when the area is squashed flat, there is nothing to draw.
    const auto screenToPicture = (toScreen_ * Transform::between(region, area)).inverse();
    if (!screenToPicture) return;
    Patch patch;
    // Has to be read before the pointer is moved away.
    patch.revision = picture->revision();
    patch.picture = std::move(picture);
    patch.region = region;
    patch.screenToPicture = *screenToPicture;
    add(area, std::move(patch));
}

void Painter::fill(Rect area, std::uint32_t rgb) const {
    Patch patch;
    patch.color = rgb;
    add(area, std::move(patch));
}

Outline Painter::visiblePartOf(Rect area) const {
    const Outline& clip = *clip_;
    // An empty clip hides everything. Without this line the loop below would make no cuts and let
    // the whole area through.
    if (clip.empty()) return {};
    Outline outline = outlineOf(area, toScreen_);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        outline = cutAlong(outline, clip[i], clip[(i + 1) % clip.size()]);
    }
    // One or two corners remain where the area merely touches the clip.
    return outline.size() < FEWEST_CORNERS ? Outline{} : outline;
}

void Painter::add(Rect area, Patch patch) const {
    patch.outline = visiblePartOf(area);
    patch.alpha = alpha_;
    patch.blendMode = blendMode_;
    if (!patch.outline.empty()) list_->patches.push_back(std::move(patch));
}

}  // namespace platform
