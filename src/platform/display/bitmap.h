#pragma once

#include <memory>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace platform {

/// Shows a picture, smoothed, with its top-left corner at the origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data);
    const std::shared_ptr<const BitmapData>& data() const { return data_; }

    void paint(Painter& painter) const override;

protected:
    bool covers(Vec2 point) const override;

private:
    std::shared_ptr<const BitmapData> data_;
};

}  // namespace platform
