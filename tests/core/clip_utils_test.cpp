/*
 * Checks that a fraction of a clip's length moves it to a frame and stops it there.
 */
#include "core/utils/clip_utils.h"

#include "core/test_module.h"

namespace core::testing {
namespace {

TEST(ClipUtils, ProgressStopsOnTheNearestFrame) {
    const Rig rig;
    const auto clip = rig.make();
    clip->create_frames(10);
    // Fractions outside 0 to 1 are clamped; 0.25 of 10 is 2.5, which rounds to 3.
    for (const auto& [t, frame] : {std::pair{2.0, 10}, {-1, 0}, {0.5, 5}, {0.25, 3}}) {
        clip->play();
        ClipUtils::progress(*clip, t);
        EXPECT_EQ(clip->currentFrame, frame) << t;
        EXPECT_FALSE(clip->isPlay());
    }
}

}  // namespace
}  // namespace core::testing
