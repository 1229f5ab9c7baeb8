/*
 * Checks the messages between the shell, its launcher and the game by sending them as those two
 * would and reading the answers. Matches are played by starting one and sending its result, after
 * which scores and level are asked for. Calling start() again stands for a new run of the app:
 * stored values survive it, the scores do not.
 */
#include "shell/shell_fixture.h"
#include "support/writing_copy.h"

namespace shell {
namespace {

class ProtocolTest : public ShellTest {
protected:
    void SetUp() override { start(); }

    // The result is the text that a game sends on leaving, and the shell must then be back at the
    // launcher.
    void playMatch(const std::string& result) {
        startMatch();
        send("GAME_EXIT", result);
        ASSERT_EQ(frame(), ShellTimeline::LAUNCHER_FRAME);
    }

    std::string scores() { return ask("LAUNCHER_SEND_SCORES", "LAUNCHER_SCORES"); }
    std::string level() { return ask("LAUNCHER_SEND_LEVEL", "LAUNCHER_LEVEL"); }
    // The same store that the app uses, so tests can plant values and see what was written.
    platform::LocalStore& store() { return device->runtime().stores().open("quillowDock"); }
};

TEST_F(ProtocolTest, AnswersTheLauncherOnlyWhileItsFrameShows) {
    const std::uint8_t picture[] = {0x89, 0x50, 0x00, 0x80, 0x7f};
    config.LauncherImage = picture;
    start();
    // Bytes are sent as signed decimal numbers joined by underscores: 0x89 is 137, and 137 - 256
    // gives -119.
    EXPECT_EQ(ask("LAUNCHER_SEND_IMAGE", "LAUNCHER_IMAGE"), "-119_80_0_-128_127");
    EXPECT_EQ(ask("LAUNCHER_SEND_GAME_NAME", "LAUNCHER_GAME_NAME"), "brindleDuel");
    EXPECT_EQ(ask("LAUNCHER_SEND_GET_MUSIC", "LAUNCHER_GET_MUSIC"), "true");
    EXPECT_EQ(ask("LAUNCHER_SEND_GET_SOUND", "LAUNCHER_GET_SOUND"), "true");
    EXPECT_EQ(level(), "25");
    EXPECT_EQ(ask("GAME_SEND_MODE", "GAME_GET_MODE"), "no answer");

    startMatch();
    EXPECT_EQ(ask("GAME_SEND_MODE", "GAME_GET_MODE"), "PLAYER_VS_PLAYER");
    EXPECT_EQ(level(), "no answer");
    // Answering with default values must not write anything to disk.
    EXPECT_TRUE(is_empty(dataFolder.path()));
}

TEST_F(ProtocolTest, CountsEachWinOnceAndOnlyForThisRun) {
    // "0" counts for the first score and "1" for the second, giving 2 and 1. Results are compared
    // as text, so "00" counts for neither.
    for (const char* result : {"0", "-1", "0", "00", "", "1"}) playMatch(result);
    // No match is running any more, so this repeated result must not be counted.
    send("GAME_EXIT", "1");
    EXPECT_EQ(scores(), "2_1");
    EXPECT_EQ(level(), "25");
    start();
    EXPECT_EQ(scores(), "0_0");
}

// Result "2" adds 1 to the level and "3" takes away 2, within 1 to 100. A stored value is brought
// into that range before the sum, so the largest integer reads as 100 and ends at 98 without
// overflowing. Text that is no number reads as 25.
TEST_F(ProtocolTest, MovesTheLevelWithinItsBoundsWhateverWasStored) {
    const struct {
        platform::StoredValue stored;
        std::string read;
        std::string result;
        std::int64_t after;
    } cases[] = {
        {40, "40", "2", 41},         {40, "40", "3", 38},        {2, "2", "3", 1},
        {100, "100", "2", 100},      {"rubbish", "25", "2", 26}, {-7, "1", "2", 2},
        {INT64_MAX, "100", "3", 98},
    };
    for (const auto& [stored, read, result, after] : cases) {
        store().set("PlayerLevel", stored);
        EXPECT_EQ(level(), read);
        playMatch(result);
        EXPECT_EQ(store().get("PlayerLevel"), platform::StoredValue(after)) << read;
        EXPECT_EQ(scores(), "0_0");
    }
}

TEST_F(ProtocolTest, MovesTheLevelFromTheStoredOneWhileAnotherCopyOfTheAppWritesIt) {
    using namespace std::chrono_literals;
    store().set("PlayerLevel", 40);
    start();
    {
        // Writes 41 after this app has started with 40. Reaching 42 proves that the level is read
        // from the store again; a value remembered from the start would give 41.
        const support::WritingCopy other(dataFolder.path() / "quillowDock.sqlite", "PlayerLevel",
                                         41, 1s);
        EXPECT_EQ(level(), "41");
        playMatch("2");
    }
    EXPECT_EQ(level(), "42");
    start();
    EXPECT_EQ(level(), "42");
}

TEST_F(ProtocolTest, StoresTheSwitchesAsReceivedBeforeTheGameHearsOfThem) {
    send("LAUNCHER_SET_MUSIC", "false");
    // Not a valid switch position, but it is stored and handed on unchanged.
    send("LAUNCHER_SET_SOUND", "maybe");
    start();
    startMatch();
    EXPECT_EQ(ask("GAME_SEND_GET_MUSIC", "GAME_GET_MUSIC"), "false");
    EXPECT_EQ(ask("GAME_SEND_GET_SOUND", "GAME_GET_SOUND"), "maybe");

    std::string heard;
    // Asks for the setting from within the delivery of the change. The answer is already the new
    // value, so the shell has to store it before the game's listener is called.
    const auto game = stage().listen("GAME_SET_SOUND",
                                     [&] { heard = ask("GAME_SEND_GET_SOUND", "GAME_GET_SOUND"); });
    send("GAME_SET_SOUND", "true");
    EXPECT_EQ(heard, "true");
    EXPECT_EQ(store().getText("enabledMusic"), "false");
    EXPECT_EQ(store().getText("enabledSound"), "true");
}

}  // namespace
}  // namespace shell
