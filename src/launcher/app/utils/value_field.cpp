/*
 * Builds a number from one clip per character, inside a row that the alignment places. Each new
 * text replaces the old row.
 */
#include "launcher/app/utils/value_field.h"

#include <algorithm>
#include <string>

#include "core/utils/utf16.h"

namespace launcher {
namespace {

/// How much of a row's width lies left of the field's origin.
double shareLeftOfOrigin(ValueField::Align align) {
    if (align == ValueField::ALIGN_CENTER) return 0.5;
    return align == ValueField::ALIGN_RIGHT ? 1 : 0;
}

}  // namespace

void ValueField::construct() {
    Node::construct();
    // The first item of frame 0 serves as the source of the factory, and clear() then empties the
    // field. An item of another kind throws std::bad_cast.
    number_class = dynamic_cast<core::FrameItemDynamic&>(*frames.at(0)->items.at(0)).instance;
    clear();
}

void ValueField::setText(std::string_view text, double spacing) {
    clear();
    const auto row = make<Clip>();
    for (const char16_t character : core::toUtf16(text)) {
        const auto digit = makeDigit(character);
        // Three digits 20 wide with spacing -3 stand at 0, 17 and 34, so the row is 54 wide and
        // centring puts it at -27. The bound of 0 keeps a negative spacing from shifting the first
        // digit.
        digit->set_x(std::max(row->get_width() + spacing, 0.0));
        row->addChild(digit);
    }
    row->set_x(-row->get_width() * shareLeftOfOrigin(align));
    row->set_y(-row->get_height() / 2);
    addChild(row);
}

void ValueField::setValue(int value, double spacing) {
    setText(std::to_string(value), spacing);
}

std::shared_ptr<core::Clip> ValueField::makeDigit(char16_t character) const {
    auto digit = number_class(module());
    if (character >= u'0' && character <= u'9') {
        digit->gotoAndStop(character - u'0');
    } else {
        digit->gotoToLabel(core::toUtf8({&character, 1}));
    }
    return digit;
}

}  // namespace launcher
