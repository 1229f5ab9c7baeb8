/*
 * Tests the advert step of the shell against a local server that holds back its replies until a
 * test releases them. The app starts with its advert request unanswered; a test then chooses
 * whether the reply comes before, during or after the step. The outcome is read from the current
 * frame, the overlay and the messages sent.
 */
#include "assets/embedded.h"
#include "shell/shell_fixture.h"
#include "support/network_wait.h"

namespace shell {
namespace {

// Counted in frames, at 30 a second.
constexpr int FIVE_SECONDS = 150;
constexpr platform::Vec2 CLOSE_BUTTON{908, 51};

/// The step while its interstitial is still on its way. The other cases are among the app's tests.
class AdvertStepTest : public ShellTest {
protected:
    // The server has to hold and the address has to be in the configuration before start(), so
    // that the first request already goes unanswered.
    void SetUp() override {
        server.hold();
        config.AD_ID = server.serve("/advert.png", assets::shell::icon());
        start();
    }

    bool isAdvertShown() { return stage().overlay().isShown(); }

    support::LoopbackServer server;
};

TEST_F(AdvertStepTest, WaitsBehindTheIndicatorAndShowsTheAdvertWhenItComes) {
    reachAdvertFrame();
    // Half of the limit, so the step is certain to be waiting still.
    device->frames(FIVE_SECONDS / 2);
    EXPECT_TRUE(watch());
    EXPECT_FALSE(isAdvertShown());

    server.release();
    ASSERT_TRUE(support::finishDownloads(device->runtime()));
    EXPECT_FALSE(watch());
    EXPECT_TRUE(isAdvertShown());
    EXPECT_EQ(frame(), ShellTimeline::ADVERT_FRAME);
}

TEST_F(AdvertStepTest, GivesUpOnASilentServerAfterFiveSecondsAndTriesAgainNextTime) {
    // The time runs from before the step is reached: 140 frames pass first, and about ten more are
    // enough to give up. Counted from the step itself, the wait would last another 150.
    device->frames(FIVE_SECONDS - 10);
    reachAdvertFrame();
    device->frames(8);
    EXPECT_EQ(frame(), ShellTimeline::ADVERT_FRAME);
    device->frames(3);
    EXPECT_EQ(frame(), ShellTimeline::GAME_FRAME);

    // The reply that comes too late must not put an advert over the running game.
    server.release();
    ASSERT_TRUE(support::finishDownloads(device->runtime()));
    EXPECT_FALSE(isAdvertShown());

    send("GAME_EXIT", "-1");
    ASSERT_TRUE(support::finishDownloads(device->runtime()));
    EXPECT_FALSE(isAdvertShown());
    // The advert has arrived by now, so the second visit shows it without waiting.
    reachAdvertFrame();
    EXPECT_TRUE(isAdvertShown());
}

TEST_F(AdvertStepTest, KeepsTheAppInactiveUntilTheAdvertIsClosed) {
    using Message = platform::HeadlessDevice::Message;
    server.release();
    ASSERT_TRUE(support::finishDownloads(device->runtime()));
    device->clearRecords();
    reachAdvertFrame();
    EXPECT_THAT(device->messages(), testing::Contains(Message{"deactivate", ""}));

    device->clearRecords();
    // The app is already inactive because of the advert, so losing and regaining the focus sends
    // nothing. Otherwise the game would wake behind the advert.
    device->setFocus(false);
    device->setFocus(true);
    EXPECT_THAT(device->messages(), testing::IsEmpty());
    device->tap(CLOSE_BUTTON);
    EXPECT_FALSE(isAdvertShown());
    EXPECT_THAT(device->messages(), testing::ElementsAre(Message{"activate", ""}));
}

TEST_F(AdvertStepTest, AShowThatFailsLetsTheMatchFollowAtOnce) {
    server.release();
    ASSERT_TRUE(support::finishDownloads(device->runtime()));
    device->runtime().runEvent([this] { timeline->ads.remove(); });  // the service loses it
    reachAdvertFrame();
    // A single frame is enough to move on; the five seconds apply to an advert on its way, not to
    // one that fails to show.
    device->frames();
    EXPECT_EQ(frame(), ShellTimeline::GAME_FRAME);
    EXPECT_FALSE(isAdvertShown());
}

TEST_F(AdvertStepTest, InTestModeTheServiceAsksNoServer) {
    platform::AdvertManager service(device->runtime(), assets::shell::advert_close());
    service.setInterstitialUnitId(support::DEAD_ADDRESS);
    // The subscription must be held, for it is this listener that shows the advert once it is
    // loaded.
    const auto showing = service.dispatcher().loaded.connect([&] { service.showInterstitial(); });
    service.createInterstitial();
    // The address leads to no server, yet the advert loads. It does so on the next turn of the
    // clock and not within the call, which gives callers time to attach listeners.
    EXPECT_FALSE(isAdvertShown());
    device->advance(0);
    EXPECT_TRUE(isAdvertShown());
}

}  // namespace
}  // namespace shell
