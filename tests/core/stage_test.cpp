#include "core/test_module.h"
TEST(Stage, Starts) {
    core::testing::Rig rig;
    rig.device.frames(3);
    rig.unload();
    rig.device.frames();
    EXPECT_FALSE(rig.isLoaded());
}
