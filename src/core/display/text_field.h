#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/display/clip.h"

namespace core {

/// A clip that shows a text. The text it is made with is its base text, which follows the module's
/// language and whose "%" marks take values.
class TextField : public Clip {
public:
    explicit TextField(TextSettings settings) : settings_(std::move(settings)) {}

    const std::string& get_text() const { return graphics->text; }
    void set_text(const std::string& text);
    const std::string& get_baseText() const {
        return is_translation ? translationBaseText : base_text;
    }
    void set_baseText(std::string text) { base_text = std::move(text); }
    /// Shows the base text with each "%" replaced by a value taken off the front of the list.
    void setValue(std::vector<std::string>& values);

    double get_textWidth();
    double get_textHeight();

    // These change the record only: what is on screen keeps the format it was made with.
    int get_size() const { return graphics->size; }
    void set_size(int size) { graphics->size = size; }
    const std::string& get_font() const { return graphics->font; }
    void set_font(std::string font) { graphics->font = std::move(font); }
    const std::string& get_color() const { return graphics->color; }
    void set_color(std::string color) { graphics->color = std::move(color); }
    const std::string& get_align() const { return graphics->align; }
    void set_align(std::string align) { graphics->align = std::move(align); }

    void set_is_translation(bool flag);
    /// A field whose base text is not in the table stops following the language for good.
    void calc_translation();
    void update_translation() {}

    bool is_translation = false;

protected:
    void construct() override;
    void calcGlobalVisible() override;

private:
    void calc_text_size();

    TextSettings settings_;
    std::string base_text;
    std::string translationBaseText;
    double textWidth = 0;
    double textHeight = 0;
    bool recalc_text_size = true;
};

}  // namespace core
