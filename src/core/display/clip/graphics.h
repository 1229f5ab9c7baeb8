#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/display/clip/clip_cache.h"
#include "core/types/rectangle.h"
#include "platform/display/text_field.h"

namespace core {

/// A text and how it is laid out.
struct TextSettings {
    double width = 0;
    double height = 0;
    std::string text = {};
    int size = 12;
    std::string color = {};  ///< RGB as a decimal number, or hexadecimal after "0x"
    std::string align = {};
    std::string font = {};
    bool input = false;
    bool multiline = false;
    int max_chars = 0;
};

/// What a clip shows by itself, from its origin to the right and down: an image or a text.
class Graphics : public TextSettings {
public:
    enum Type { TYPE_NONE, TYPE_IMAGE, TYPE_DYNAMIC_TEXT, TYPE_INPUT_TEXT };

    static constexpr std::string_view ALIGN_LEFT = "left";
    static constexpr std::string_view ALIGN_CENTER = "center";
    static constexpr std::string_view ALIGN_RIGHT = "right";

    Graphics() = default;
    Graphics(ImageData& registry, int imageIndex) { setImage(registry, imageIndex); }

    /// A negative index changes nothing, and one that the registry lacks leaves the graphic empty.
    void setImage(ImageData& registry, int imageIndex);
    void setTextField(TextSettings settings);
    bool isText() const { return type == TYPE_DYNAMIC_TEXT || type == TYPE_INPUT_TEXT; }

    double get_width() const { return type == TYPE_IMAGE ? image->width : width; }
    double get_height() const { return type == TYPE_IMAGE ? image->height : height; }
    void set_text(std::string value) { text = std::move(value); }
    void set_placeholder(std::string value) { placeholder = std::move(value); }
    /// Where the alignment anchors the text.
    double getTextOffsetX() const;
    /// As in "12px Arial".
    std::string getFontName() const;
    /// Called when the clip stops being visible.
    void hide() {}

    // The text settings as the host takes them.
    platform::Size textBox() const;
    platform::TextFormat textFormat() const;

    Type type = TYPE_NONE;
    int index = -1;
    std::shared_ptr<const ClipCache> image;
    std::string placeholder;
    std::optional<Rectangle> grid9;
};

}  // namespace core
