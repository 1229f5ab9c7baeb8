#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/text_field.h"

namespace platform {

/// A text broken into lines and placed in its box. An unknown font name gives the system's default.
class TextLayout {
public:
    TextLayout(Size box, TextFormat format, const std::string& text);

    Rect bounds() const;
    /// A picture of the whole box, at a finer grain than the box's own.
    std::shared_ptr<BitmapData> render() const;

private:
    struct Line {
        std::string text;
        double width;
    };

    double leftOf(double width) const;

    Size box_;
    TextFormat format_;
    std::vector<Line> lines_;
    double ascent_ = 0;
    double lineHeight_ = 0;
};

}  // namespace platform
