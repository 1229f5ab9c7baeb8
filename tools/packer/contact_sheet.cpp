/*
 * Lays a manifest's regions and separate pictures out on one page of fixed width, each on a grey
 * ground with its label below. The cells are listed first and then placed, because the page's
 * height is known only after the last one. Only then is the sheet created and each source rendered
 * into its cell.
 */
#include "tools/packer/contact_sheet.h"

#include <algorithm>

namespace packer {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int MARGIN = 12;
constexpr int LABEL_HEIGHT = 14;
constexpr int NARROWEST_CELL = 100;
constexpr double FONT_SIZE = 11;
constexpr double SHEET_GREY = 0.22;
/// A middle grey, against which both shadows and highlights show.
constexpr double CELL_GREY = 0.55;

// The position stays at zero until layOut sets it. It is the picture's top left corner, and the
// label hangs below the picture.
struct Cell {
    std::string label;
    Source source;
    int x = 0;
    int y = 0;
};

std::vector<Cell> cellsOf(const Manifest& manifest) {
    std::vector<Cell> cells;
    for (const Region& region : manifest.regions) {
        const std::string name = region.source.file.stem();
        // Regions go in before the pictures, so the number of cells so far is the region's image
        // index.
        cells.push_back({std::to_string(cells.size()) + " " + name, region.source});
    }
    for (const auto& [name, source] : manifest.pictures) cells.push_back({name, source});
    return cells;
}

/// Places the cells in rows, like words on a page, and returns the page's height.
int layOut(std::vector<Cell>& cells) {
    // Starting at the right edge makes the first cell open a row, at x 12 and y 12.
    int x = SHEET_WIDTH;
    int top = 0;
    int bottom = 0;
    for (Cell& cell : cells) {
        // The margin to the right counts as part of the cell. Pictures 300 wide take 312 each, so
        // five fit in a row, ending at 1572, and the sixth starts the next.
        const int width = std::max(cell.source.size.width, NARROWEST_CELL) + MARGIN;
        if (x + width > SHEET_WIDTH) {
            x = MARGIN;
            top = bottom + MARGIN;
        }
        cell.x = x;
        cell.y = top;
        x += width;
        // The tallest cell, label included, decides where the next row begins.
        bottom = std::max(bottom, top + cell.source.size.height + LABEL_HEIGHT);
    }
    return bottom + MARGIN;
}

void fillGrey(cairo_t* painter, double grey) {
    cairo_set_source_rgb(painter, grey, grey, grey);
    cairo_paint(painter);
}

void drawLabel(cairo_t* painter, const Cell& cell) {
    const auto [width, height] = cell.source.size;
    // Clips the text to the cell's width, so that a long name can't run into the neighbour.
    cairo_rectangle(painter, cell.x, cell.y + height, std::max(width, NARROWEST_CELL),
                    LABEL_HEIGHT);
    cairo_clip(painter);
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_set_font_size(painter, FONT_SIZE);
    cairo_move_to(painter, cell.x, cell.y + height + FONT_SIZE);
    cairo_show_text(painter, cell.label.c_str());
    cairo_reset_clip(painter);
}

void drawPicture(cairo_t* painter, const Cell& cell, const Picture& picture) {
    cairo_rectangle(painter, cell.x, cell.y, cell.source.size.width, cell.source.size.height);
    // cairo_paint fills the whole clip area, so without this the cell's grey would cover the
    // entire sheet.
    cairo_clip(painter);
    fillGrey(painter, CELL_GREY);
    cairo_set_source_surface(painter, picture.surface(), cell.x, cell.y);
    cairo_paint(painter);
    cairo_reset_clip(painter);
}

}  // namespace

Picture contactSheet(const Manifest& manifest, Renderer& renderer) {
    std::vector<Cell> cells = cellsOf(manifest);
    Picture sheet({SHEET_WIDTH, layOut(cells)});
    const Painter painter(cairo_create(sheet.surface()));
    fillGrey(painter.get(), SHEET_GREY);
    for (const Cell& cell : cells) {
        drawPicture(painter.get(), cell, renderer.render(cell.source));
        drawLabel(painter.get(), cell);
    }
    return sheet;
}

}  // namespace packer
