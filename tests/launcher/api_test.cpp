/*
 * Checks how Api reads the host's text answers and which messages its own calls send, with a Rig
 * as the host.
 */
#include <cmath>

#include "launcher/launcher_rig.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;

TEST(Api, HasDefaultsWithoutAHost) {
    const Rig rig;
    Api& api = rig.module().api;
    EXPECT_EQ(api.image(), std::nullopt);
    EXPECT_EQ(api.getScores(), Texts{});
    EXPECT_EQ(api.getLevel(), "1");
    EXPECT_EQ(api.getGameName(), "");
    EXPECT_TRUE(api.getMusic() && api.getSound());
}

TEST(Api, ReadsTheHostsAnswers) {
    const Rig rig({.answers = {{"IMAGE", "-1_0_127_-128_255_x"},
                               {"SCORES", "3_5"},
                               {"GET_MUSIC", "True"},
                               {"GET_SOUND", ""}}});
    Api& api = rig.module().api;
    // Bytes may be written signed or unsigned: -1 and 255 both give 0xFF, -128 gives 0x80. The
    // unreadable x gives 0.
    EXPECT_THAT(api.image().value(), ElementsAre(0xFF, 0, 0x7F, 0x80, 0xFF, 0));
    EXPECT_THAT(api.getScores(), ElementsAre("3", "5"));
    // "True" with a capital and an empty answer both mean off, whereas no answer at all leaves the
    // default, on.
    EXPECT_FALSE(api.getMusic() || api.getSound());
}

TEST(Api, SendsTheStrengthClampedAndWithoutAnExponent) {
    const Rig rig;
    Api& api = rig.module().api;
    // The strength is dropped here, since only a match against the computer carries one.
    api.play(Api::PLAYER_VS_PLAYER, 0.5);
    for (const double power : {1.7, -0.3, 0.26, 1e-7, std::nan("")})
        api.play(Api::PLAYER_VS_AI, power);
    EXPECT_THAT(rig.sent("LAUNCHER_PLAY"),
                ElementsAre("PLAYER_VS_PLAYER", "PLAYER_VS_AI:1", "PLAYER_VS_AI:0",
                            "PLAYER_VS_AI:0.26", "PLAYER_VS_AI:0.0000001", "PLAYER_VS_AI:0"));
}

}  // namespace
}  // namespace launcher::testing
