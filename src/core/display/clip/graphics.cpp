/*
 * Holds what a clip draws by itself and turns the text settings into the host's types. The type
 * field tells which of the other fields count, so both setters keep it in step with them.
 */
#include "core/display/clip/graphics.h"

#include <cmath>
#include <cstdint>

#include "core/image_data.h"
#include "core/utils/math_utils.h"
#include "core/utils/numbers.h"

namespace core {
namespace {

// Any other name, the empty one included, means left.
platform::TextAlign alignmentNamed(std::string_view name) {
    if (name == Graphics::ALIGN_CENTER) return platform::TextAlign::Center;
    return name == Graphics::ALIGN_RIGHT ? platform::TextAlign::Right : platform::TextAlign::Left;
}

}  // namespace

void Graphics::setImage(ImageData& registry, int imageIndex) {
    if (imageIndex < 0) return;
    index = imageIndex;
    image = registry.getImageByIndex(index);
    // TYPE_IMAGE needs a found image, because get_width and get_height then follow the pointer
    // unchecked.
    type = image ? TYPE_IMAGE : TYPE_NONE;
}

void Graphics::setTextField(TextSettings settings) {
    type = settings.input ? TYPE_INPUT_TEXT : TYPE_DYNAMIC_TEXT;
    // Assigns the inherited settings alone; the placeholder, grid9 and image stay.
    TextSettings::operator=(std::move(settings));
}

double Graphics::getTextOffsetX() const {
    if (align == ALIGN_CENTER) return width / 2;
    return align == ALIGN_RIGHT ? width : 0;
}

std::string Graphics::getFontName() const {
    return std::to_string(size) + "px " + font;
}

platform::Size Graphics::textBox() const {
    // Fractions are cut off: a width of 99.7 gives 99.
    return {toInt32(std::floor(width)), toInt32(std::floor(height))};
}

platform::TextFormat Graphics::textFormat() const {
    return {.font = font,
            .size = size,
            .color = static_cast<std::uint32_t>(MathUtils::StrToInt(color)),
            .align = alignmentNamed(align),
            .multiline = multiline,
            .selectable = type == TYPE_INPUT_TEXT,
            .wordWrap = true,
            .maxChars = max_chars};
}

}  // namespace core
