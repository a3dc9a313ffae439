/*
 * Draws chosen sprites of an atlas onto one PNG for people to look over. Each chosen entry becomes
 * a cell with its scale and size, the cells are laid out in rows, and that layout gives the height
 * of the sheet. Only then is each cell drawn, from the atlas page through Cairo. Cells point into
 * the atlas's entries, so the atlas must outlive them and its entries must not move.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <cairo.h>

namespace {

using AtlasFile::Entry;
using Surface = std::shared_ptr<cairo_surface_t>;

constexpr double sheetWidth = 1800, gap = 12, labelSize = 11, labelHeight = 16, letterWidth = 6.4, pivotSize = 3;

/// A sprite's place on the sheet, in pixels.
struct Cell {
    const Entry* entry;
    double pixelsPerUnit, width, height, left = 0, top = 0;

    int Copies() const { return entry->tiles ? 2 : 1; }
    // A long name can be wider than its sprite, so the cell takes whichever is wider, with the
    // name's width estimated from its letter count.
    double Span() const { return std::max(width * Copies(), letterWidth * std::string(entry->name).size()); }
    double X(double x) const { return left + (x - entry->bounds.left) * pixelsPerUnit; }
    // Sprite units run upwards and sheet pixels downwards, hence the flip.
    double Y(double y) const { return top + (entry->bounds.top - y) * pixelsPerUnit; }
};

Cell CellFor(const Entry& entry, double zoom) {
    const double width = entry.bounds.right - entry.bounds.left, height = entry.bounds.top - entry.bounds.bottom;
    const double widest = (sheetWidth - 2 * gap) / (entry.tiles ? 2 : 1);
    // A whole number of pixels lets the second copy of a tiling sprite start exactly on a pixel,
    // so that no seam comes from the sheet itself. A width of 2 units at 72 pixels per unit and
    // zoom 1.5 gives 216, while a tiling sprite stops at (1800 - 24) / 2 = 888. The scale is then
    // worked out again from the rounded width, which keeps the proportions.
    const double pixels = std::max(1.0, std::round(std::min(width * entry.sourcePixelsPerUnit * zoom, widest)));
    return {&entry, pixels / width, pixels, height * pixels / width};
}

std::vector<Cell> ChooseCells(const Atlas& atlas, const SheetOptions& options) {
    std::vector<Cell> cells;
    for (const Entry& entry : atlas.entries) {
        const auto begins = [&](const std::string& prefix) { return std::string(entry.name).starts_with(prefix); };
        if (options.prefixes.empty() || std::ranges::any_of(options.prefixes, begins))
            cells.push_back(CellFor(entry, options.zoom));
    }
    return cells;
}

/// Fills rows from left to right, and returns the height of the sheet.
int Arrange(std::vector<Cell>& cells) {
    double left = gap, top = gap, bottom = gap;
    for (Cell& cell : cells) {
        // The lowest edge so far becomes the top of the new row, so a tall cell pushes down all
        // that follows.
        if (left + cell.Span() > sheetWidth) left = gap, top = bottom;
        cell.left = left, cell.top = top;
        left = std::ceil(left + cell.Span() + gap);
        bottom = std::max(bottom, std::ceil(top + cell.height + labelHeight + gap));
    }
    return static_cast<int>(bottom);
}

void DrawInk(cairo_t* cairo, cairo_surface_t* page, const Cell& cell, double shift) {
    const Entry& entry = *cell.entry;
    const double left = cell.X(entry.ink.left), top = cell.Y(entry.ink.top);
    cairo_save(cairo);
    cairo_translate(cairo, left + shift, top);
    cairo_scale(cairo, (cell.X(entry.ink.right) - left) / entry.width, (cell.Y(entry.ink.bottom) - top) / entry.height);
    // The offset brings the sprite's corner on the page to the origin, and the rectangle keeps its
    // neighbours on the page out.
    cairo_set_source_surface(cairo, page, -entry.x, -entry.y);
    cairo_rectangle(cairo, 0, 0, entry.width, entry.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void DrawCell(cairo_t* cairo, cairo_surface_t* page, const Cell& cell) {
    cairo_set_source_rgba(cairo, 1, 1, 1, 0.15);
    cairo_rectangle(cairo, cell.left, cell.top, cell.width * cell.Copies(), cell.height);
    cairo_fill(cairo);
    for (int copy = 0; copy < cell.Copies(); ++copy) DrawInk(cairo, page, cell, copy * cell.width);
    cairo_set_source_rgb(cairo, 1, 0, 1);
    // The pivot is the origin of the sprite's own units.
    cairo_rectangle(cairo, cell.X(0) - pivotSize / 2, cell.Y(0) - pivotSize / 2, pivotSize, pivotSize);
    cairo_fill(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_move_to(cairo, cell.left, cell.top + cell.height + labelSize);
    cairo_show_text(cairo, cell.entry->name);
}

void RemoveColour(cairo_t* cairo) {
    // Takes the saturation of black, which is none, and keeps the brightness of what is already
    // drawn, so it must come after the cells.
    cairo_set_operator(cairo, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_paint(cairo);
}

}  // namespace

void WriteContactSheet(Atlas atlas, const SheetOptions& options, const std::string& file) {
    std::vector<Cell> cells = ChooseCells(atlas, options);
    Bitmap& pixels = atlas.page;
    // Changes the page in place, which is why the atlas is taken by value.
    SwapRedAndBlue(pixels);
    // Cairo draws from these pixels without copying them, so they must stay put until the surface
    // is gone.
    const Surface page(cairo_image_surface_create_for_data(pixels.pixels[0].data(), CAIRO_FORMAT_ARGB32, pixels.width,
                                                           pixels.height, pixels.width * AtlasFile::bytesPerPixel),
                       cairo_surface_destroy);
    // Arrange also places the cells, so it has to run before they are drawn.
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, Arrange(cells)),
                        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 0.55, 0.68, 0.76);
    cairo_paint(cairo.get());
    cairo_set_font_size(cairo.get(), labelSize);
    for (const Cell& cell : cells) DrawCell(cairo.get(), page.get(), cell);
    if (options.grey) RemoveColour(cairo.get());
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file + ": cannot be written");
}
