/*
 * Changes a clip's placement, look and mask, and keeps what depends on them in step. The setters
 * of single values return early when nothing changes; otherwise they store the value, update or
 * mark what is derived from it, and pass it on to the host mirror. Opacity and visibility are
 * combined with the parent's and pushed down the subtree at once, while transforms and boxes are
 * only marked as stale.
 */
#include "core/display/clip.h"

#include <algorithm>
#include <cmath>

#include "core/module.h"

namespace core {
namespace {

constexpr double FULL_TURN = 360;

// Beyond a full turn the angle comes back with the opposite sign: 370 becomes 370 - 720 = -350,
// and -370 becomes 350. Exactly 360 stays as it is.
double folded(double degrees) {
    const double size = std::abs(degrees);
    if (size <= FULL_TURN) return degrees;
    return degrees - std::copysign(FULL_TURN * (std::floor(size / FULL_TURN) + 1), degrees);
}

// Something without extent can't be scaled to a size, so it gets scale 1 rather than a division by
// zero.
double scaleFor(double wanted, double natural) {
    return natural == 0 ? 1 : wanted / natural;
}

Rectangle boxAround(const std::vector<Point>& points) {
    // Starts at the first point, so that the origin isn't drawn into the box. The list must not be
    // empty.
    Rectangle box(points.front().x, points.front().y, 0, 0);
    for (const Point& point : points) box.addRect(Rectangle(point.x, point.y, 0, 0));
    return box;
}

}  // namespace

Clip::~Clip() {
    // Children are shared and may outlive this clip, while their parent pointer is a raw one.
    for (const auto& child : children) child->leaveParent();
}

void Clip::construct() {
    // The frames have to exist before frame 0 can be shown.
    describe();
    set_currentFrame(0);
}

double Clip::get_ifps() const {
    return module().options.IFPS;
}

void Clip::addEventListener(std::string_view type, const Handler& fn) {
    dispatcherFor(type).addEventListener(type, fn);
}

void Clip::removeEventListener(std::string_view type, const Handler& fn) {
    dispatcherFor(type).removeEventListener(type, fn);
}

// Adding and removing both look up the list here, so a listener is removed from the same list that
// it was added to.
EventDispatcher& Clip::dispatcherFor(std::string_view type) {
    EventDispatcher* global = module().globalDispatcher(type);
    return global ? *global : eventDispatcher;
}

/// Stores one value of the placement, and tells whether it changed.
bool Clip::place(double& field, double value) {
    if (field == value) return false;
    field = value;
    local_rect.reset();
    recalc_transform(UPDATE_ALL, UPDATE_RECT);
    return true;
}

double Clip::set_x(double value) {
    if (place(x, value)) host.write([&](auto& shown) { shown.set_x(x); });
    return x;
}

double Clip::set_y(double value) {
    if (place(y, value)) host.write([&](auto& shown) { shown.set_y(y); });
    return y;
}

double Clip::set_scaleX(double value) {
    if (place(scaleX, value)) host.write([&](auto& shown) { shown.set_scaleX(scaleX); });
    return scaleX;
}

double Clip::set_scaleY(double value) {
    if (place(scaleY, value)) host.write([&](auto& shown) { shown.set_scaleY(scaleY); });
    return scaleY;
}

double Clip::set_rotation(double degrees) {
    // The folded angle is what gets compared: at -350, setting 370 changes nothing.
    if (place(rotation, folded(degrees))) {
        host.write([&](auto& shown) { shown.set_rotation(rotation); });
    }
    return rotation;
}

double Clip::set_alpha(double value) {
    // Clamped before the comparison, so 1.5 on an opaque clip counts as no change.
    value = std::clamp(value, 0.0, 1.0);
    if (alpha == value) return alpha;
    alpha = value;
    calcGlobalAlpha();
    add_update();
    host.write([&](auto& shown) { shown.set_alpha(alpha); });
    return alpha;
}

bool Clip::set_visible(bool value) {
    if (visible == value) return visible;
    visible = value;
    calcGlobalVisible();
    if (root) add_render_update();
    recalc_transform(UPDATE_RECT, UPDATE_RECT);
    host.write([&](auto& shown) { shown.set_visible(visible); });
    return visible;
}

void Clip::set_blendMode(std::string_view mode) {
    if (blendMode == mode) return;
    blendMode = mode;
    host.write([&](auto& shown) { shown.set_blendMode(blendMode); });
}

double Clip::set_width(double value) {
    // The rectangle is unscaled, so the scale is set outright and not multiplied: 100 wanted from
    // a natural 50 gives 2, whatever the scale was before.
    set_scaleX(scaleFor(value, get_rect().width));
    return value;
}

double Clip::set_height(double value) {
    set_scaleY(scaleFor(value, get_rect().height));
    return value;
}

void Clip::set_graphics(std::unique_ptr<Graphics> value) {
    recalc_transform(UPDATE_RECT, UPDATE_RECT);
    graphics = std::move(value);
    host.showGraphics();
}

void Clip::set_mask(std::vector<Point> points) {
    mask = std::move(points);
    if (!isMask()) {
        // Too few points make no mask, so the box of an earlier one must not go on clipping.
        if (std::exchange(mask_rect, std::nullopt)) onMaskChanged();
        return;
    }
    // When one mask replaces another, this runs while mask_rect still holds the old box.
    if (mask_rect) add_update();
    mask_rect = boxAround(mask);
    onMaskChanged();
}

void Clip::setMaskRect(double left, double top, double width, double height) {
    const double right = left + width;
    const double bottom = top + height;
    set_mask({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void Clip::clearMask() {
    mask.clear();
    // The exchange empties the box and tells whether there was one, so clearing an unmasked clip
    // marks nothing as stale.
    if (std::exchange(mask_rect, std::nullopt)) onMaskChanged();
}

// Expects mask_rect to be up to date already. A mask alters the clip's boxes but not its
// transform, hence UPDATE_RECT alone.
void Clip::onMaskChanged() {
    local_rect.reset();
    recalc_transform(UPDATE_RECT, UPDATE_RECT);
    host.showMask();
}

void Clip::set_abstractClass(bool flag) {
    // There is no way back, so false is ignored.
    if (!flag) return;
    abstractClass = true;
    for (const auto& child : children) child->set_abstractClass(true);
}

void Clip::calcGlobalVisible() {
    // Reads the parent's stored result, so a parent must be computed before its children; the
    // recursion below keeps that order.
    globalVisible = root && !leaving_ && visible && (!parent || parent->globalVisible);
    // Only hiding happens here; nothing in this method shows the graphic again.
    if (!globalVisible && graphics) graphics->hide();
    for (const auto& child : children) child->calcGlobalVisible();
}

void Clip::calcGlobalAlpha() {
    // An alpha of 0.5 under a parent at 0.5 gives 0.25.
    globalAlpha = parent ? alpha * parent->globalAlpha : alpha;
    for (const auto& child : children) child->calcGlobalAlpha();
}

void Clip::add_render_update() {
    const auto& maskBox = get_global_mask_rect();
    // A masked clip reports its mask's box in place of its own.
    module().stage.render.addRenderRectangle(maskBox ? *maskBox : get_global_rect());
}

}  // namespace core
