/*
 * Draws text from a picture that is laid out at the first paint and kept until `set_text` brings a
 * different text. The box and the format never change after construction, so nothing else can make
 * the picture stale.
 */
#include "platform/display/text_field.h"

#include "platform/render/painter.h"
#include "platform/render/text_layout.h"

namespace platform {

TextField::TextField(Size box, TextFormat format, std::string text)
    : box_(box), format_(std::move(format)), text_(std::move(text)) {}

void TextField::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    picture_.reset();
}

Rect TextField::textBounds() const {
    return text_.empty() ? Rect{} : TextLayout(box_, format_, text_).bounds();
}

void TextField::paint(Painter& painter) const {
    if (text_.empty()) return;
    if (!picture_) picture_ = TextLayout(box_, format_, text_).render();
    painter.drawPicture(picture_, rectOf(picture_->size()), rectOf(box_));
}

bool TextField::covers(Vec2 point) const {
    return rectOf(box_).contains(point);
}

}  // namespace platform
