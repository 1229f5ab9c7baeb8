#pragma once

#include <memory>
#include <numbers>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/signal.h"
#include "platform/transform.h"

namespace platform {

class Container;
class HostStage;
class Painter;

enum class BlendMode { Normal, Add, Multiply, Screen, Erase };

/// The mode called "add", "multiply", "screen" or "erase"; Normal for any other name.
BlendMode blendModeNamed(std::string_view name);

/// Anything that can be drawn, on the host stage or under a GPU renderer's root.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    /// Clockwise, in degrees.
    double rotation() const { return radians_ / RADIANS_PER_DEGREE; }
    double radians() const { return radians_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    BlendMode blendMode() const { return blendMode_; }

    void set_x(double x) { x_ = x; }
    void set_y(double y) { y_ = y; }
    void set_scaleX(double scale) { scaleX_ = scale; }
    void set_scaleY(double scale) { scaleY_ = scale; }
    void set_rotation(double degrees) { radians_ = degrees * RADIANS_PER_DEGREE; }
    void set_radians(double radians) { radians_ = radians; }
    void set_alpha(double alpha) { alpha_ = alpha; }
    void set_visible(bool visible) { visible_ = visible; }
    void set_blendMode(std::string_view name) { blendMode_ = blendModeNamed(name); }

    /// From the object's own space to its parent's.
    Transform transform() const;

    Container* parent() const { return parent_; }
    /// The host stage above this object, if any.
    HostStage* stage() const;
    void removeFromParent();

    /// Draws the object's content, in its own space.
    virtual void paint(Painter& /*painter*/) const {}
    /// The topmost visible object at a point of this one's own space: itself or one inside it.
    virtual DisplayObject* objectAt(Vec2 point) { return covers(point) ? this : nullptr; }

    std::string name;
    /// Arrival on and departure from the host stage or a renderer's stage. On departure the object
    /// is still in place.
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// Pressed and released on this object or on one inside it.
    Signal<> clicked;

protected:
    virtual bool covers(Vec2 /*point*/) const { return false; }

    /// True from the arrival notice up to the departure notice.
    bool isOnStage() const { return isOnStage_; }
    virtual void arrive();
    virtual void depart();
    /// The stage is gone without a notice.
    virtual void forgetStage() { isOnStage_ = false; }

private:
    friend class Container;

    static constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double radians_ = 0;
    double alpha_ = 1;
    Container* parent_ = nullptr;
    BlendMode blendMode_ = BlendMode::Normal;
    bool visible_ = true;
    bool isOnStage_ = false;
};

}  // namespace platform
