/*
 * Keeps a list of weak references to shown fields. A language change runs through it before it is
 * announced on the global dispatcher, so listeners there find those fields already recalculated.
 */
#include "core/display/text_language.h"

#include <algorithm>

#include "core/display/text_field.h"

namespace core {
namespace {

auto refersTo(const TextField& field) {
    return [&field](const std::weak_ptr<TextField>& entry) { return entry.lock().get() == &field; };
}

}  // namespace

void TextLanguage::setLanguage(const std::string& lang) {
    if (lang == current_lang) return;
    current_lang = lang;
    // Walks a copy, because a field that calls follow or forget meanwhile would otherwise
    // invalidate the loop's iterators.
    for (const auto& entry : std::vector(visible_text_fields)) {
        if (const auto field = entry.lock()) field->calc_translation();
    }
    global_.invoke(Event(Event::TRANSLATION));
}

std::string TextLanguage::findTranslation(const std::string& text,
                                          const std::string& fallback) const {
    const auto* byLanguage = translations.list.find(text);
    return byLanguage ? byLanguage->get(current_lang, fallback) : fallback;
}

bool TextLanguage::follow(TextField& field) {
    if (std::ranges::any_of(visible_text_fields, refersTo(field))) return false;
    // shared_from_this needs a shared_ptr that already owns the field, so a field cannot be
    // followed from its own constructor.
    visible_text_fields.push_back(std::static_pointer_cast<TextField>(field.shared_from_this()));
    return true;
}

void TextLanguage::forget(const TextField& field) {
    std::erase_if(visible_text_fields, refersTo(field));
}

}  // namespace core
