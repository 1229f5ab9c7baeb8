#pragma once

#include <cstdint>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/display/display_object.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font;
    int size = 12;
    std::uint32_t color = 0;  ///< RGB
    TextAlign align = TextAlign::Left;
    bool multiline = true;
    bool selectable = false;
    bool wordWrap = true;
    int maxChars = 0;  ///< the most that a person may enter; 0 for no limit
};

/// UTF-8 text in a box, starting at its top.
class TextField : public DisplayObject {
public:
    TextField(Size box, TextFormat format, std::string text);

    const std::string& text() const { return text_; }
    const TextFormat& format() const { return format_; }
    Size box() const { return box_; }
    void set_text(std::string text);
    /// The part of the box that the text takes up.
    Rect textBounds() const;

    void paint(Painter& painter) const override;

protected:
    bool covers(Vec2 point) const override;

private:
    Size box_;
    TextFormat format_;
    std::string text_;
    /// Made when first drawn, since finding a font is slow.
    mutable std::shared_ptr<const BitmapData> picture_;
};

}  // namespace platform
