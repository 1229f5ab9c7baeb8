/*
 * Outlines physics bodies, joint anchors and gun sights over an arena picture that is already on
 * the cairo context. drawOverlay goes through the space's bodies first, then the fighters' parts,
 * and paints the key last so that nothing covers it. The helpers build a path and hand it to
 * stroke, which uses the path up, so each one starts afresh. Coordinates are in design units, and
 * any zoom must already be set on the context.
 */
#include "tools/fighter_sheet/overlay.h"

#include <array>
#include <numbers>

#include "game/app/level/level.h"
#include "game/app/markers.h"
#include "game/app/player/player.h"
#include "platform/render/cairo_support.h"

namespace fighter_sheet {
namespace {

namespace physics = platform::physics;
using platform::Vec2;

// Ties a colour to its line in the key, so a pen used for drawing must also stand in PENS to be
// explained there.
struct Pen {
    const char* meaning;
    std::uint32_t rgb;
};

constexpr Pen PART{"collision rectangle", 0x30ff60};
constexpr Pen KINEMATIC{"turning box, bonus", 0x40e0ff};
constexpr Pen ANCHOR{"joint anchor", 0xffffff};
constexpr Pen SIGHT{"sights and line of fire", 0xff40ff};
constexpr std::uint32_t INK = 0x101018;

constexpr double LINE_WIDTH = 0.75;
constexpr double DOT_RADIUS = 2;

/// Strokes the path with a dark rim, so that it shows on any picture.
void stroke(cairo_t* cairo, const Pen& pen) {
    // The wide dark line has to come first and keep the path for the narrow one. With a width of
    // 0.75 the rim is 1.5 wide, so 0.375 of it shows on either side of the colour.
    platform::setSourceColor(cairo, INK);
    cairo_set_line_width(cairo, 2 * LINE_WIDTH);
    cairo_stroke_preserve(cairo);
    platform::setSourceColor(cairo, pen.rgb);
    cairo_set_line_width(cairo, LINE_WIDTH);
    cairo_stroke(cairo);
}

void traceCircle(cairo_t* cairo, Vec2 centre, double radius) {
    // Without a new sub-path, cairo would join the current point to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
}

void trace(cairo_t* cairo, const physics::Body& body, const physics::Circle& circle) {
    traceCircle(cairo, body.toWorld(circle.centre), circle.radius);
}

void trace(cairo_t* cairo, const physics::Body& body, const physics::Polygon& polygon) {
    // After this the first cairo_line_to acts as a move, so the first corner needs no special
    // case. Closing the path draws the edge from the last corner back to the first.
    cairo_new_sub_path(cairo);
    for (const Vec2 corner : polygon.corners) {
        const Vec2 point = body.toWorld(corner);
        cairo_line_to(cairo, point.x, point.y);
    }
    cairo_close_path(cairo);
}

// Collects all the body's shapes in one path and strokes them together. The visit picks the trace
// overload for each shape's type, so a new shape type needs an overload of its own.
void drawBody(cairo_t* cairo, const physics::Body& body) {
    for (const physics::Shape& shape : body.shapes()) {
        std::visit([&](const auto& kind) { trace(cairo, body, kind); }, shape);
    }
    stroke(cairo, body.motion() == physics::Motion::Kinematic ? KINEMATIC : PART);
}

void drawDot(cairo_t* cairo, Vec2 centre, const Pen& pen) {
    traceCircle(cairo, centre, DOT_RADIUS);
    platform::setSourceColor(cairo, pen.rgb);
    // Keeps the circle after filling it, because stroke still needs the path for the rim.
    cairo_fill_preserve(cairo);
    stroke(cairo, pen);
}

void drawLineOfFire(cairo_t* cairo, game::Brush& hand) {
    constexpr double LENGTH = 100;
    const Vec2 muzzle = game::toVec2(hand.dot_sight_0());
    // The direction is brought to unit length, so the line is LENGTH units long however far apart
    // the two sight dots are.
    const Vec2 direction =
        physics::unit(physics::between(muzzle, game::toVec2(hand.dot_sight_1())));
    cairo_move_to(cairo, muzzle.x, muzzle.y);
    cairo_rel_line_to(cairo, direction.x * LENGTH, direction.y * LENGTH);
    stroke(cairo, SIGHT);
}

void drawMarkers(cairo_t* cairo, game::Part& part) {
    for (const game::Dot* dot : part.findChildren<game::Dot>()) {
        // The name alone decides the colour: a dot whose name doesn't begin with "dot_sight" is
        // drawn as a joint anchor.
        const Pen& pen = dot->name.starts_with("dot_sight") ? SIGHT : ANCHOR;
        drawDot(cairo, game::toVec2(part.pointAt(dot->name)), pen);
    }
}

void drawKey(cairo_t* cairo) {
    constexpr std::array PENS{PART, KINEMATIC, ANCHOR, SIGHT};
    constexpr Vec2 CORNER{10, 80};
    constexpr double WIDTH = 170;
    constexpr double ROW = 16;
    constexpr double FONT_SIZE = 11;
    platform::setSourceColor(cairo, INK);
    // One row more than there are pens leaves room above and below the text. Four pens make a box
    // 80 high, from y 80 to 160, with baselines from about 99.7 to 147.7.
    cairo_rectangle(cairo, CORNER.x, CORNER.y, WIDTH, ROW * (PENS.size() + 1));
    cairo_fill(cairo);
    cairo_set_font_size(cairo, FONT_SIZE);
    double baseline = CORNER.y + FONT_SIZE / 3;
    for (const Pen& pen : PENS) {
        baseline += ROW;
        platform::setSourceColor(cairo, pen.rgb);
        cairo_move_to(cairo, CORNER.x + ROW, baseline);
        cairo_show_text(cairo, pen.meaning);
    }
}

}  // namespace

void drawOverlay(cairo_t* cairo, const game::Game& scene) {
    for (const physics::Body* body : scene.space->bodies()) {
        if (body->filter(0).collisionGroup != game::Group::ALL) drawBody(cairo, *body);  // no walls
    }
    for (game::Player* fighter : scene.findChild<game::Level>()->findChildren<game::Player>()) {
        drawLineOfFire(cairo, *fighter->brush_right);
        for (game::Part* part : fighter->findChildren<game::Part>()) drawMarkers(cairo, *part);
    }
    drawKey(cairo);
}

}  // namespace fighter_sheet
