#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/signal.h"

namespace platform {

class Container;
class HostStage;

enum class BlendMode { Normal, Add, Multiply, Screen, Erase };

/// The mode called "add", "multiply", "screen" or "erase"; Normal for any other name.
BlendMode blendModeNamed(std::string_view name);

/// Anything that can be drawn, on the host stage or under a GPU renderer's root.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;

    double x() const;
    double y() const;
    double scaleX() const;
    double scaleY() const;
    /// Clockwise, in degrees.
    double rotation() const;
    double radians() const;
    double alpha() const;
    bool visible() const;
    BlendMode blendMode() const;

    void set_x(double x);
    void set_y(double y);
    void set_scaleX(double scale);
    void set_scaleY(double scale);
    void set_rotation(double degrees);
    void set_radians(double radians);
    void set_alpha(double alpha);
    void set_visible(bool visible);
    void set_blendMode(std::string_view name);

    Container* parent() const;
    /// The host stage above this object, if any.
    HostStage* stage() const;
    void removeFromParent();

    std::string name;
    /// Arrival on and departure from the host stage or a renderer's stage. On departure the object
    /// is still in place.
    Signal<> addedToStage;
    Signal<> removedFromStage;
    /// Pressed and released on this object or on one inside it.
    Signal<> clicked;
};

}  // namespace platform
