/*
 * Breaks a text into measured lines once, then answers for their bounds and draws them from that
 * stored result. The constructor cleans the text, splits it into paragraphs, wraps each by words
 * and keeps every line with its width. Measuring and drawing set up the font in the same way, so
 * the stored widths also hold for the picture.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include <utf8.h>

#include "platform/render/cairo_support.h"

namespace platform {
namespace {

/// Picture pixels per unit of the box, so that text stays sharp in a large window.
constexpr int GRAIN = 2;
constexpr int LONGEST_PICTURE_SIDE = 2048;

CairoContext contextWithFont(BitmapData& target, const TextFormat& format) {
    CairoContext cairo =
        contextOn(target.edit(), target.size(), target.width(), CAIRO_FORMAT_ARGB32);
    cairo_select_font_face(cairo.get(), format.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo.get(), format.size);

    // Hinting would make a text's width depend on the scale at which it is drawn.
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cairo.get(), options.get());
    return cairo;
}

// The advance counts spaces, which the extent of the ink would leave out at the ends.
double widthOf(cairo_t* cairo, const std::string& text) {
    cairo_text_extents_t extents{};
    cairo_text_extents(cairo, text.c_str(), &extents);
    return extents.x_advance;
}

// An empty text gives no pieces and a separator at the very end adds none, but "a\n\nb" gives
// three, the middle one empty.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> paragraphsOf(const std::string& text, bool multiline) {
    std::string valid = utf8::replace_invalid(text);  // Cairo draws nothing after one bad byte
    // With these gone, "\r\n" counts as one break.
    std::erase(valid, '\r');
    if (!multiline) std::ranges::replace(valid, '\n', ' ');
    return split(valid, '\n');
}

// Fills each line greedily. At a width of 100, words of 40 and 40 with a space of 10 share a line,
// and a third of 30 starts the next. A word wider than the box is not cut but gets a line to
// itself.
std::vector<std::string> wrap(cairo_t* cairo, const std::string& paragraph, double width) {
    std::vector<std::string> lines;
    for (const std::string& word : split(paragraph, ' ')) {
        if (lines.empty() || widthOf(cairo, lines.back() + ' ' + word) > width) {
            lines.push_back(word);
        } else {
            lines.back() += ' ' + word;
        }
    }
    // An empty paragraph has no words, yet needs a line to keep its height.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

TextLayout::TextLayout(Size box, TextFormat format, const std::string& text)
    : box_(box), format_(std::move(format)) {
    // Cairo measures text only through a context, so a single pixel serves as its target.
    BitmapData scratch(1, 1, true, 0);
    const CairoContext cairo = contextWithFont(scratch, format_);
    cairo_font_extents_t font{};
    cairo_font_extents(cairo.get(), &font);
    ascent_ = font.ascent;
    lineHeight_ = font.height;

    // No line exceeds an infinite width, so each paragraph then stays whole.
    const double width = format_.wordWrap ? box_.width : std::numeric_limits<double>::infinity();
    for (const std::string& paragraph : paragraphsOf(text, format_.multiline)) {
        for (const std::string& line : wrap(cairo.get(), paragraph, width)) {
            lines_.push_back({line, widthOf(cairo.get(), line)});
        }
    }
}

// The widest line starts furthest left in any alignment, so its left edge holds for the block.
Rect TextLayout::bounds() const {
    double width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return {leftOf(width), 0, width, lineHeight_ * static_cast<double>(lines_.size())};
}

std::shared_ptr<BitmapData> TextLayout::render() const {
    // A side of 300 units gets 600 pixels. One of 1500 is cut to 1024 first and gets 2048, and the
    // scale below then squeezes the whole box into that.
    const auto side = [](int length) {
        return std::clamp(length, 0, LONGEST_PICTURE_SIDE / GRAIN) * GRAIN;
    };
    auto picture = std::make_shared<BitmapData>(side(box_.width), side(box_.height), true, 0);
    const CairoContext cairo = contextWithFont(*picture, format_);
    const cairo_matrix_t scale = toCairo(Transform::between(rectOf(box_), rectOf(picture->size())));
    cairo_set_matrix(cairo.get(), &scale);
    setSourceColor(cairo.get(), format_.color);

    // Cairo places text by its baseline, so the first line sits one ascent below the top.
    double baseline = ascent_;
    for (const Line& line : lines_) {
        cairo_move_to(cairo.get(), leftOf(line.width), baseline);
        cairo_show_text(cairo.get(), line.text.c_str());
        baseline += lineHeight_;
    }
    return picture;
}

// In a box of 200, a line of 150 starts at 25 when centred and at 50 when set right. A line wider
// than the box starts left of it: one of 260, centred, at -30.
double TextLayout::leftOf(double width) const {
    if (format_.align == TextAlign::Left) return 0;
    const double spare = box_.width - width;
    return format_.align == TextAlign::Center ? spare / 2 : spare;
}

}  // namespace platform
