/*
 * Works out a clip's matrices and bounds from its position, scale and rotation, as late as it can.
 * recalc_transform leaves marks in params_recalc, and the getters call calc_recalc_transform,
 * which clears them from the top of the tree downwards and rebuilds what they name. Matrices are
 * rebuilt within that pass, while bounds are merely dropped there and measured on the next
 * request. The getters for matrices and rectangles return references to the clip's own fields, so
 * later changes show through them.
 */
#include <cmath>

#include "core/display/clip.h"
#include "core/utils/math_utils.h"

namespace core {
namespace {

constexpr double QUARTER_TURN = 90;

Rectangle mapped(Rectangle box, const Matrix2D& matrix) {
    box.multiply(matrix);
    return box;
}

}  // namespace

const Matrix2D& Clip::get_globalTransform() {
    calc_recalc_transform();
    return global_transform;
}

const Matrix2D& Clip::set_globalTransform(const Matrix2D& matrix) {
    // The parent's inverse stands on the left because calc_transforms multiplies in the order
    // parent, then local.
    Matrix2D local = parent ? parent->get_globalTransform().invert() : Matrix2D();
    local.multiplyMatrix(matrix);
    set_transform(local);
    return get_globalTransform();
}

const Matrix2D& Clip::set_transform(const Matrix2D& matrix) {
    const Matrix2D m = matrix;  // it may be one of this clip's own, which the setters rebuild
    const bool mirrored = MathUtils::getAngle(m.m11, m.m21, m.m12, m.m22) > 0;
    set_x(m.dx);
    set_y(m.dy);
    set_rotation(mirrored ? MathUtils::getAngle(1, 0, m.m21, m.m11) - QUARTER_TURN
                          : MathUtils::getAngle(1, 0, m.m11, m.m21));
    // hypot gives no sign, so a mirror image is carried by a negative scaleX. A first column of
    // (3, 4) gives a scale of 5. Skew has no property to hold it and is lost.
    set_scaleX((mirrored ? -1 : 1) * std::hypot(m.m11, m.m21));
    set_scaleY(std::hypot(m.m12, m.m22));
    // Rebuilt at once, so that the returned matrix is current without a pass over the tree.
    calc_transform();
    return transform;
}

Point Clip::localToGlobal(Point point) {
    point.multiplyMatrix2D(get_globalTransform());
    return point;
}

Point Clip::globalToLocal(Point point) {
    point.multiplyMatrix2D(get_globalTransform().invert());
    return point;
}

const Rectangle& Clip::get_rect() {
    calc_recalc_transform();
    // The pass above may set recalc_rect, so the flag is read after it.
    if (std::exchange(recalc_rect, false)) measure();
    return rect;
}

const Rectangle& Clip::get_global_rect() {
    // get_rect also brings global_transform up to date, which the mapping below needs.
    const Rectangle& bounds = get_rect();
    if (!global_rect) global_rect = mapped(bounds, global_transform);
    return *global_rect;
}

const std::optional<Rectangle>& Clip::get_global_mask_rect() {
    if (isMask()) {
        calc_recalc_transform();
        if (!global_mask_rect) global_mask_rect = mapped(*mask_rect, global_transform);
    } else {
        global_mask_rect.reset();
    }
    return global_mask_rect;
}

bool Clip::hitTestPoint(double pointX, double pointY) {
    // The point is taken in the clip's own space; globalToLocal converts a global one.
    return get_rect().collisionPoint(pointX, pointY);
}

bool Clip::hitTestObject(Clip& other) {
    return get_global_rect().collisionRectangle(other.get_global_rect());
}

void Clip::updateRenderSpace() {
    // A hidden clip keeps its add_render_rect flag, and so catches up once it is visible.
    if (!visible) return;
    calc_recalc_transform();
    if (std::exchange(add_render_rect, false)) {
        get_global_rect();
        update_render_rect();
    }
    for (const auto& child : children) child->updateRenderSpace();
}

/// Marks `own` as out of date in the clip and its subtree, and `up` in its ancestors.
void Clip::recalc_transform(unsigned own, unsigned up) {
    // UPDATE_WAS tells a clip marked here from one marked through a relative. An ancestor that
    // holds just the `up` bits must not return here, since its subtree has not been marked.
    if ((params_recalc & (own | UPDATE_WAS)) == (own | UPDATE_WAS)) return;
    params_recalc |= UPDATE_WAS;
    for (Clip* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        ancestor->params_recalc |= up;
    }
    recalc_transform_top(own);
}

void Clip::recalc_transform_top(unsigned bits) {
    params_recalc |= bits;
    for (const auto& child : children) child->recalc_transform_top(bits);
}

/// Every mark reaches the top of the tree, so a pass from there leaves the whole tree up to date.
void Clip::calc_recalc_transform() {
    // Asking the parent recurses to the top. If the parent's pass has already come down to this
    // clip, calc_transforms finds no marks and returns.
    calc_transforms(parent ? &parent->get_globalTransform() : nullptr);
}

void Clip::calc_transforms(const Matrix2D* parentGlobal) {
    const unsigned stale = std::exchange(params_recalc, 0);
    if (stale == 0) return;
    if (stale & UPDATE_TRANSFORM) {
        // global_transform still holds the old placement here. The flag makes updateRenderSpace
        // repeat the call with the new one.
        update_render_rect();
        add_render_rect = true;
        calc_transform();
        if (parentGlobal) {
            global_transform.multiplyMatrixes(*parentGlobal, transform);
        } else {
            global_transform.copy(transform);
        }
    }
    // Children need the finished global_transform. They are visited for UPDATE_RECT alone too, as
    // that mark may have come up from one of them.
    for (const auto& child : children) child->calc_transforms(&global_transform);
    if (stale & UPDATE_RECT) calc_rect();
}

void Clip::calc_transform() {
    transform = Matrix2D(scaleX, 0, 0, scaleY, x, y);
    transform.setRotation(rotation);
}

void Clip::calc_rect() {
    recalc_rect = true;
    global_rect.reset();
    global_mask_rect.reset();
}

void Clip::measure() {
    Rectangle bounds;
    if (graphics) bounds.setRectangle(0, 0, graphics->get_width(), graphics->get_height());
    for (const auto& child : children) {
        if (child->visible) bounds.addRect(child->boxInParent());
    }
    // With unchanged bounds, local_rect stays valid and is kept.
    if (bounds == rect) return;
    rect = bounds;
    local_rect.reset();
}

const Rectangle& Clip::boxInParent() {
    const Rectangle& bounds = get_rect();
    // A mask counts in its parent with mask_rect, whatever the size of its content.
    if (!local_rect) local_rect = mapped(isMask() ? *mask_rect : bounds, transform);
    return *local_rect;
}

}  // namespace core
