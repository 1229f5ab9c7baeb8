#pragma once

#include <cstdint>
#include <string>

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

    const std::string& text() const;
    void set_text(std::string text);
    /// The part of the box that the text takes up.
    Rect textBounds() const;
};

}  // namespace platform
