/*
 * Shows a text, fills values into it and keeps it translated. The original stays in base_text and
 * the translated form in translationBaseText, while set_text changes what is shown and marks the
 * measured size as stale. Translation is put off while the field is hidden or no language is set,
 * and calcGlobalVisible takes it up again.
 */
#include "core/display/text_field.h"

#include "core/module.h"
#include "core/utils/array_utils.h"

namespace core {
namespace {

constexpr char VALUE_MARK = '%';

}  // namespace

void TextField::construct() {
    Clip::construct();
    base_text = translationBaseText = settings_.text;
    calc_translation();
    if (settings_.font.empty()) settings_.font = module().options.DEFAULT_FONT;
    if (settings_.align.empty()) settings_.align = Graphics::ALIGN_LEFT;
    auto text = std::make_unique<Graphics>();
    text->setTextField(settings_);
    set_graphics(std::move(text));
}

void TextField::set_text(const std::string& text) {
    if (text == get_text()) return;
    graphics->set_text(text);
    recalc_text_size = true;
    add_update();
    host.showText(text);
}

void TextField::setValue(std::vector<std::string>& values) {
    // Without a mark, neither the text nor `values` is touched.
    if (get_baseText().find(VALUE_MARK) == std::string::npos) return;
    std::string filled;
    for (const char character : get_baseText()) {
        if (character != VALUE_MARK) {
            filled += character;
        } else if (!values.empty()) {
            // Values are taken off the front of the caller's list: "% of %" with 3 and 10 gives "3
            // of 10". Marks left over once the list is empty vanish from the text.
            filled += ArrayUtils::remove(values, 0);
        }
    }
    set_text(filled);
}

double TextField::get_textWidth() {
    if (recalc_text_size) calc_text_size();
    return textWidth;
}

double TextField::get_textHeight() {
    if (recalc_text_size) calc_text_size();
    return textHeight;
}

void TextField::calc_text_size() {
    recalc_text_size = false;
    // The host measures the text, so this waits until a size is asked for.
    const platform::Rect bounds = host.textBounds();
    textWidth = bounds.width;
    textHeight = bounds.height;
}

void TextField::set_is_translation(bool flag) {
    is_translation = flag;
    if (!flag) module().language.forget(*this);
}

void TextField::calc_translation() {
    const TextLanguage& language = module().language;
    // Switched on anew for any non-empty text, so an earlier failed lookup does not rule out a
    // later one.
    set_is_translation(!base_text.empty());
    if (!is_translation || !globalVisible || language.current_lang.empty()) return;
    if (!language.translations.list.find(base_text)) return set_is_translation(false);
    translationBaseText = language.findTranslation(base_text, base_text);
    set_text(translationBaseText);
}

void TextField::calcGlobalVisible() {
    Clip::calcGlobalVisible();
    if (!is_translation) return;
    if (!globalVisible) {
        // A hidden field is no longer followed, and follow() decides on its return whether the
        // text is worked out again.
        module().language.forget(*this);
    } else if (module().language.follow(*this)) {
        calc_translation();
    }
}

}  // namespace core
