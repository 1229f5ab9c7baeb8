/*
 * Checks the geometry types, the ordered map and the random generator. Geometry is tested by
 * mapping points and comparing either exactly or by distance. The map is read back mainly through
 * its text form, which shows order and values together, and the generator is compared with exact
 * sequences.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/types/object.h"
#include "core/types/point.h"
#include "core/types/random_generator.h"
#include "core/types/rectangle.h"

namespace core {
namespace {

using testing::ElementsAre;

void expectNear(Point actual, Point expected) {
    EXPECT_LT(actual.subtract(expected).length(), 1e-9) << actual.toString();
}

// The point is taken by value because multiplyMatrix2D changes it in place.
Point mapped(Point point, const Matrix2D& matrix) {
    point.multiplyMatrix2D(matrix);
    return point;
}

Matrix2D turnedAndMoved(double degrees, double x, double y) {
    Matrix2D matrix;
    matrix.setRotation(degrees);
    matrix.setTranslate(x, y);
    return matrix;
}

TEST(Point, TurnsClockwiseOnTheScreen) {
    Point point(3, 4);
    point.normalize();
    EXPECT_EQ(point.toString(), "{ x= 0.6, y= 0.8 }");
    // With y pointing down, a clockwise quarter turn takes (x, y) to (-y, x).
    point.setRotation(90);
    expectNear(point, {-0.8, 0.6});
    point.setAngle(-120, 2);
    EXPECT_NEAR(point.getAngle(), -120, 1e-9);
    // The point is about (-1, -1.73) here. The width of -5 crosses the bounds in x, and the lower
    // one, 0, wins; y is raised to -1.
    point.clamp({0, -1, -5, 3});
    EXPECT_EQ(point, Point(0, -1));
}

TEST(Rectangle, EdgesAndCornersCollide) {
    const Rectangle box(0, 0, 10, 10);
    EXPECT_TRUE(box.collisionPoint(10, 0));
    EXPECT_FALSE(box.collisionPoint(5, 10.1));
    EXPECT_TRUE(box.collisionRectangle({10, 10, 5, 5}));
    // The bar crosses the box with no corner of either inside the other, so testing corners alone
    // would miss it.
    EXPECT_TRUE(box.collisionRectangle({-5, 4, 20, 1}));
    EXPECT_FALSE(box.collisionRectangle({0, 10.1, 5, 5}));
}

TEST(Rectangle, KeepsBothFormsInStep) {
    Rectangle box;
    box.setMinMax(1, 5, 2, 8);
    EXPECT_EQ(box, Rectangle(1, 2, 4, 6));
    // The added box spans -1 to 0 in x and 3 to 10 in y, so the union spans -1 to 5 and 2 to 10.
    box.addRect({-1, 3, 1, 7});
    EXPECT_EQ(box, Rectangle(-1, 2, 6, 8));
    // This maps (x, y) to (100 - 2y, x). The y range 2 to 10 becomes x from 96 down to 80, so the
    // edges must be put back in order.
    box.multiply({0, 1, -2, 0, 100, 0});
    EXPECT_EQ(box, Rectangle(80, -1, 16, 6));
    // The left edge at 80 is only ever raised and the right edge is lowered to 50, so a box
    // outside the limits gets a width of -30.
    box.clamp(0, 50, 0, 2);
    EXPECT_EQ(box.toString(), "{ x= 80, y= 0, w= -30, h= 2 }");
}

TEST(Matrix2D, EveryShortcutMapsByTheRightFactorFirst) {
    const Matrix2D kinds[] = {{}, {1, 0, 0, 1, 7, -3}, {2, 0, 1, 3}, turnedAndMoved(30, 5, 6)};
    for (const Matrix2D& a : kinds) {
        for (const Matrix2D& b : kinds) {
            Matrix2D left = a;
            Matrix2D right = b;
            left.multiplyMatrix(b);
            // The target is also the right factor, so the product must not overwrite numbers it
            // still has to read.
            right.multiplyMatrixes(a, right);
            EXPECT_EQ(left, right);
            expectNear(mapped({2, 9}, left), mapped(mapped({2, 9}, b), a));
        }
    }
}

TEST(Matrix2D, InvertsAQuarterTurnAndGivesUpOnAZeroScale) {
    // The matrix takes (x, y) to (y, 960 - x), so its inverse takes (x, y) to (960 - y, x).
    EXPECT_EQ(turnedAndMoved(-90, 0, 960).invert().toString(), "{0, -1, 1, 0 : 960, 0}");
    // A zero scale cannot be undone; the result is flagged as unchanged.
    EXPECT_TRUE(Matrix2D(0, 0, 0, 2, 5, 5).invert().unchanged);
}

TEST(Matrix2D, FlagsFollowTheNumbers) {
    Matrix2D matrix = turnedAndMoved(10, 1, 1);
    // The matrix turns and moves, yet this flag is false, so do not read it as the opposite of
    // unchanged.
    EXPECT_FALSE(matrix.changed);
    // Setting the scale replaces the rotation and leaves only the move by (1, 1).
    matrix.setScale(1, 1);
    EXPECT_TRUE(matrix.rotation_unchanged && matrix.changed && !matrix.unchanged);
    matrix.set_unchanged();
    matrix.setRotation(0);
    EXPECT_TRUE(matrix.unchanged && !matrix.changed);
}

TEST(Object, KeepsTheOrderOfInsertion) {
    // The flat list holds keys and values in turn. The second "a" replaces the value but keeps its
    // place, and the last key, which has no value, gets an empty one.
    Object<std::string, std::string> map(
        std::vector<std::string>{"a", "1", "b", "3", "a", "3", "c"});
    EXPECT_EQ(map.toString(), "a=3,b=3,c=");
    EXPECT_EQ(map.searchKey("3"), "a");
    map.remove(std::string_view("a"));
    EXPECT_EQ(map.get("a", "none"), "none");
    // A key that was removed and set again goes to the end.
    map.set("a", "4");
    EXPECT_EQ(map.toString(), "b=3,c=,a=4");
}

TEST(Object, SortsKeysThatArePrefixesOfEachOther) {
    Object<std::string, int> map{{"ab", 1}, {"", 2}, {"b", 3}, {"a", 4}};
    map.sortKeys();
    EXPECT_EQ(map.toString(), "=2,a=4,ab=1,b=3");
    map.sortKeys(true);
    EXPECT_THAT(map.items, ElementsAre(3, 1, 4, 2));
}

TEST(RandomGenerator, WrapsItsProductsTo32Bits) {
    RandomGenerator generator(0);
    // The third product, 282475249 * 16807, exceeds 32 bits; its low 32 bits are 1622647863.
    for (const int expected : {16807, 282475249, 1622647863, 1199696159}) {
        EXPECT_EQ(generator.nextInt(), expected);
    }
    // The multiplier is odd, so the product wraps back to 0x80000000, which is one more than 2^31
    // - 1 and reduces to 1.
    EXPECT_EQ(RandomGenerator(0x80000000).nextInt(), 1);
}

TEST(RandomGenerator, PassesThroughZeroWithoutStickingThere) {
    using Sequence = std::vector<std::int32_t>;
    // These states lead into 0, from which the sequence goes on as from a start of 1.
    for (const auto& [start, expected] : std::vector<std::pair<std::uint32_t, Sequence>>{
             {868985321, {0, 16807, 282475249}},
             {3425981975, {0, 16807}},
             {326939953, {1616618487, 543796513, 102411897, 1045132817, 868985321, 0, 16807}}}) {
        RandomGenerator generator(start);
        Sequence values(expected.size());
        std::ranges::generate(values, [&] { return generator.nextInt(); });
        EXPECT_EQ(values, expected) << start;
    }
    RandomGenerator generator(1);
    // Writing the field bypasses the constructor, so nextInt() itself has to cope with a state of
    // 0.
    generator.seed = 0;
    EXPECT_EQ(generator.nextInt(), 16807);
}

TEST(RandomGenerator, PicksTheMiddleOfThreeHalfTheTime) {
    RandomGenerator generator(7);
    int middles = 0;
    for (int i = 0; i < 4000; ++i)
        middles += generator.getRandomArray(std::vector{0, 1, 0}).value();
    EXPECT_NEAR(middles, 2000, 150);
}

}  // namespace
}  // namespace core
