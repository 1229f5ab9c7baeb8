/*
 * Checks the maths, array, class and time helpers with small worked cases. Most cases sit where a
 * simple formula would go wrong: the seam at 180 degrees, crossed bounds, NaN, zero-length
 * segments and negative times. The random tests use a fixed seed and compare counts within a
 * tolerance.
 */
#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <tuple>
#include <vector>

#include "core/utils/array_utils.h"
#include "core/utils/class_utils.h"
#include "core/utils/math_utils.h"
#include "core/utils/time_utils.h"
#include "platform/random.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::NanSensitiveDoubleEq;
using namespace MathUtils;

TEST(MathUtils, AnglesTakeTheShorterWay) {
    // Both ends of the range stay as they are, yet 540 folds to -180 and -540 to 180, so the sign
    // at the seam depends on the side the angle came from.
    for (const auto& [angle, folded] :
         {std::pair{180, 180}, {-180, -180}, {400, 40}, {-400, -40}, {540, -180}, {-540, 180}}) {
        EXPECT_EQ(roundAngle(angle, 180), folded) << angle;
    }
    EXPECT_NEAR(getAngle(1, 0, 0, 1), -90, 1e-9);
    // The two directions lie just either side of the 180 degree seam. A plain difference would be
    // close to 360 instead of 0.
    EXPECT_NEAR(getAngle(-1, 0.0001, -1, -0.0001), 0, 0.1);
    // The short way from 170 to -170 is 20 degrees through 180. A step of 30 stops at the target,
    // a step of 5 gives 175, and three quarters of the way is 185, written as -175.
    EXPECT_EQ(rotateAngle(170, -170, 30), -170);
    EXPECT_EQ(rotateAngle(170, -170, 5), 175);
    EXPECT_EQ(lerpAngle(170, -170, 0.75), -175);
}

TEST(MathUtils, ClampsStepsAndRounding) {
    // When the bounds are crossed, the lower one wins.
    EXPECT_EQ(clamp(5, 10, 0), 10);
    EXPECT_EQ(clampInt(-3, 0, 10), 0);
    // The result is rounded down to a whole number, so -0.5 gives -1 and not 0.
    EXPECT_EQ(min(-0.5, 3), -1);
    // A step of 3 moves towards the target and does not overshoot it: 9 stops at 10, while 10 gets
    // to 7 on its way to 0.
    EXPECT_EQ(transform(9, 10, 3), 10);
    EXPECT_EQ(transform(10, 0, 3), 7);
    // The double nearest to 1.005 lies slightly below it, so it rounds down. In the next case
    // -12.5 hundredths is an exact tie, which goes up to -12.
    EXPECT_EQ(fixedFloat(1.005, 2), 1);
    EXPECT_EQ(fixedFloat(-0.125, 2), -0.12);
    EXPECT_FALSE(compareSigns(0, 3));
    EXPECT_FALSE(isMultiple(0, 0));
    // Dividing the lowest int by -1 overflows, so a bare remainder would be undefined here.
    EXPECT_TRUE(isMultiple(-INT_MAX_ - 1, -1));
}

TEST(MathUtils, ANotANumberCountsTheSameOnEitherSide) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // The whole-number results turn NaN into 0; `clamp` passes it on.
    for (const auto& [call, result, expected] :
         std::vector<std::tuple<const char*, double, double>>{
             {"min(5, NaN)", min(5, NaN), 0},
             {"min(NaN, 5)", min(NaN, 5), 0},
             {"max(-5, NaN)", max(-5, NaN), 0},
             {"max(NaN, -5)", max(NaN, -5), 0},
             {"clampInt(-3, NaN, 10)", clampInt(-3, NaN, 10), 0},
             {"clampInt(NaN, 2, 10)", clampInt(NaN, 2, 10), 0},
             {"clamp(5, NaN, 10)", clamp(5, NaN, 10), NaN},
             {"clamp(5, 0, NaN)", clamp(5, 0, NaN), NaN},
             {"clamp(NaN, 0, 1)", clamp(NaN, 0, 1), NaN},
         }) {
        // NaN is not equal to itself, so a plain equality check would fail the rows that expect
        // it.
        EXPECT_THAT(result, NanSensitiveDoubleEq(expected)) << call;
    }
}

TEST(MathUtils, TheEndsOfAPickAreHalfAsLikely) {
    platform::Random random(1);
    std::array<int, 5> counts{};
    // The upper bound is exclusive: a pick of 5 would make at() throw.
    for (int i = 0; i < 8000; ++i) ++counts.at(getRandom(random, 0, 5));
    // The range spans four steps of 2000 picks each. Values 0 and 4 get only half a step, hence
    // 1000.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(counts.at(i), i % 4 == 0 ? 1000 : 2000, 150) << i;
    EXPECT_EQ(getRandom(random, 7, 3), 7);
    EXPECT_EQ(getRandomArray(random, std::vector<int>{}), std::nullopt);
}

TEST(MathUtils, SplinesAndProjections) {
    // The halfway point weighs the four points by -1, 9, 9 and -1 sixteenths: x is (0 + 9 + 27 -
    // 4) / 16 = 2 and y is (18 + 18) / 16 = 2.25.
    EXPECT_EQ(getPointSpline({0, 0}, {1, 2}, {3, 2}, {4, 0}, 0.5, 0.5), Point(2, 2.25));
    EXPECT_EQ(getPointInInterval({4, 7}, {0, 1}, {10, 1}), Point(4, 1));
    // The start of the segment does not count as inside it, and a segment of no length contains
    // nothing, not even its own point.
    EXPECT_EQ(getPointInInterval({0, 1}, {0, 1}, {10, 1}), std::nullopt);
    EXPECT_EQ(getPointInInterval({0, 1}, {2, 2}, {2, 2}), std::nullopt);
    EXPECT_EQ(getPointInInterval({2, 2}, {2, 2}, {2, 2}), std::nullopt);
    EXPECT_EQ(getPointInInterval({11, 7}, {0, 1}, {10, 1}), std::nullopt);
    EXPECT_EQ(getPointInLine({3, 1}, {1, 1}, {1, 2}), Point(3, 5));
}

TEST(ArrayUtils, AddsWithoutDuplicates) {
    std::vector<int> list;
    EXPECT_TRUE(ArrayUtils::addToArray(list, 1));
    EXPECT_TRUE(ArrayUtils::addToStart(list, 2));
    EXPECT_FALSE(ArrayUtils::addToArray(list, 2));
    EXPECT_THAT(list, ElementsAre(2, 1));
    EXPECT_EQ(ArrayUtils::removeFromArray(list, 2), 2);
    EXPECT_EQ(ArrayUtils::removeFromArray(list, 2), std::nullopt);
}

TEST(ArrayUtils, OnlyADeepComparisonLooksIntoInnerLists) {
    std::vector<int> inner{2, 3};
    std::vector<int> twin = inner;
    // The elements are pointers to two different vectors, so the shallow comparison sees different
    // addresses although the contents match.
    EXPECT_FALSE(ArrayUtils::compare(std::vector{&inner}, std::vector{&twin}));
    EXPECT_TRUE(ArrayUtils::compare(std::vector{&inner}, std::vector{&twin}, true));
}

TEST(ArrayUtils, SortsAroundNotANumber) {
    for (const int order : {ArrayUtils::SORT_NUMERIC, 7}) {
        std::vector<Point> points;
        // Every third value is NaN. The other 60 are distinct, because 37 and 90 share no factor,
        // so neighbours can be compared strictly.
        for (int i = 0; i < 90; ++i)
            points.emplace_back(i % 3 == 0 ? std::nan("") : i * 37 % 90, 0);
        ArrayUtils::sortOn(points, &Point::x, order);
        for (int i = 1; i < 60; ++i) EXPECT_EQ(points[i - 1].x < points[i].x, order == 0) << i;
        // The NaNs end up behind the numbers in both directions of sorting.
        EXPECT_TRUE(std::isnan(points[60].x));
    }
}

TEST(ClassUtils, MakesAClassByItsName) {
    using Error = ClassUtils::Class<std::exception, std::string>;
    const Object<std::string, Error> classes{
        {"range", ClassUtils::CLASS_OF<std::range_error, std::exception, std::string>}};
    const auto made =
        ClassUtils::createInstance(ClassUtils::getClassByName(classes, "range"), "far");
    EXPECT_STREQ(made->what(), "far");
    // The type found is that of the object itself, not of the std::exception through which it is
    // held.
    EXPECT_EQ(ClassUtils::getClass(*made), typeid(std::range_error));
    // A range_error derives from runtime_error, not logic_error, so the cast gives null.
    EXPECT_EQ(ClassUtils::as<std::logic_error>(made), nullptr);
    EXPECT_THROW(ClassUtils::getClassByName(classes, "other"), std::out_of_range);
}

TEST(ClassUtils, CallsWithUpToSixArguments) {
    int calls = 0;
    const auto count = [&](auto...) { ++calls; };
    ClassUtils::callFunction(std::function<void()>());
    ClassUtils::callFunction<void(int, int, int, int, int, int)>(count, 1, 2, 3, 4, 5, 6);
    ClassUtils::callFunction<void(int, int, int, int, int, int, int)>(count, 1, 2, 3, 4, 5, 6, 7);
    // The empty function is skipped and the call with seven arguments is not made, which leaves
    // only the call with six.
    EXPECT_EQ(calls, 1);
}

TEST(TimeUtils, WritesMinutesAndSeconds) {
    EXPECT_EQ(TimeUtils::getTextTimeMinSec(75), "01:15");
    EXPECT_EQ(TimeUtils::getTextTimeMinSec(6000), "100:00");
    // Minutes round down, so -5 is -1 minute plus 55 seconds.
    EXPECT_EQ(TimeUtils::getTextTimeMinSec(-5), "-1:55");
}

}  // namespace
}  // namespace core
