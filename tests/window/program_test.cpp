/*
 * Checks the program from outside, by its exit status, its printed lines and its window. Runs that
 * should end by themselves are plain Processes without a display; the others open a window and are
 * ended by closing it or by a signal. Status 2 means a bad option, 1 a missing display and 0 a
 * normal end.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/windowed_program.h"

namespace {

using support::Command;
using support::Process;
using support::WindowedProgram;
using testing::ElementsAre;
using testing::HasSubstr;

// In the manner of env's arguments, -u removes a variable and NAME=value sets one. The last keeps
// SDL from drawing straight to a graphics card, which needs neither of the removed variables.
const Command NO_DISPLAY{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_KMSDRM_DEVICE_INDEX=99"};

TEST(Program, ABadOptionGetsOneLineAndStatus2) {
    for (const char* option : {"--nonsense", "--window=640", "--window=0x480", "--window=64x48px",
                               "--window=99999x480", "--module=shell", "--data-dir"}) {
        Process program({GAME_PROGRAM, option}, NO_DISPLAY);
        EXPECT_EQ(program.wait(), 2) << option;
        EXPECT_THAT(program.errorLines(), ElementsAre(HasSubstr("--"))) << option;
    }
}

TEST(Program, NoDisplayGetsOneLineAndStatus1) {
    Process program({GAME_PROGRAM}, NO_DISPLAY);
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.errorLines(), ElementsAre(HasSubstr("no display")));
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    for (const char* option : {"--help", "--version"}) {
        Process program({GAME_PROGRAM, option}, NO_DISPLAY);
        EXPECT_EQ(program.wait(), 0) << option;
        EXPECT_THAT(program.outputLines(), testing::Contains(HasSubstr("brindle-duel"))) << option;
    }
}

TEST(Program, OpensATitledWindowSaysNothingAndEndsWhenItIsClosed) {
    WindowedProgram game({GAME_PROGRAM});
    EXPECT_EQ(game.title(), "Brindle Duel");
    EXPECT_EQ(game.size(), (platform::Size{1086, 724}));
    game.close();
    EXPECT_EQ(game.process().wait(), 0);
    // Without --verbose a normal run has to stay silent.
    EXPECT_THAT(game.log(), testing::IsEmpty());
}

TEST(Program, EndsCleanlyOnASignal) {
    for (const int number : {SIGINT, SIGTERM}) {
        WindowedProgram game({GAME_PROGRAM, "--window", "300x200", "--software", "--verbose"});
        // The signal is sent only once the program is up and drawing.
        ASSERT_TRUE(game.awaitLog("renderer software"));
        EXPECT_EQ(game.size(), (platform::Size{300, 200}));
        game.process().signal(number);
        EXPECT_EQ(game.process().wait(), 0) << number;
    }
}

}  // namespace
