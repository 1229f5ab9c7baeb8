/*
 * Checks when the match follows the advert step: at once if no advert can come, on closing, or
 * when the time is up. A loopback server stands in for the source of adverts, and the address of
 * its picture serves as the unit identifier. Time is counted in frames, thirty to the second.
 */
#include <gmock/gmock.h>

#include "app/pixels.h"
#include "assets/embedded.h"
#include "driver/app_driver.h"
#include "support/network_wait.h"

namespace driver {
namespace {

constexpr int ONE_SECOND = 30;
/// One frame to reach the game frame, and one for the game to start.
constexpr int AT_ONCE = 2;

class Advert : public testing::Test {
protected:
    void reachStepWith(const std::string& adId) {
        app.emplace(platform::HeadlessConfig{.window = true}, app::Settings{.adId = adId});
        reachStep();
    }

    void reachStep() {
        // Lets the download end first, so that each case meets a finished load or a finished
        // failure.
        ASSERT_TRUE(support::finishDownloads(app->device.runtime()));
        app->choose(Opponent::Person);
    }

    bool isInMatchAfter(int frames) {
        app->device.frames(frames);
        return app->isInMatch();
    }

    std::vector<double> music() { return app->device.runtime().audio().trackVolumes(); }

    // The picture's address comes from this server, which must therefore be declared first.
    support::LoopbackServer server;
    std::string picture = server.serve("/advert.png", assets::shell::title());
    std::optional<AppDriver> app;
};

TEST_F(Advert, WithNoneOrAFailedOneTheMatchFollowsAtOnce) {
    // No identifier, a text that is no address, a dead address, a missing file and a file that is
    // no picture.
    for (const std::string& adId : {std::string(), std::string("no address"), support::DEAD_ADDRESS,
                                    server.url("/missing"), server.serve("/text", "no picture")}) {
        reachStepWith(adId);
        EXPECT_TRUE(isInMatchAfter(AT_ONCE)) << adId;
        EXPECT_FALSE(app->isAdvertShown()) << adId;
    }
}

TEST_F(Advert, ClosedEarlyItLetsTheMatchFollowAndAnotherComesNextTime) {
    reachStepWith(picture);
    EXPECT_TRUE(app->isAdvertShown());
    EXPECT_FALSE(isInMatchAfter(2 * ONE_SECOND));
    app->device.tap(app->spots().closeAdvert());
    EXPECT_FALSE(app->isAdvertShown());
    EXPECT_TRUE(isInMatchAfter(AT_ONCE));

    app->leaveMatch();
    reachStep();
    EXPECT_TRUE(app->isAdvertShown());
    // One request for each time that the start screen came up.
    EXPECT_THAT(server.requests(), testing::SizeIs(2));
}

TEST_F(Advert, KeptOpenItHidesTheMatchThatFollowsAndTakesAllInput) {
    reachStepWith(picture);
    const auto look = [&] { return pixelsAbout(app->device, {480, 320}, 320); };
    const Pixels advert = look();
    // The step lasts five seconds, 150 frames: 148 are too few and five more are enough, with room
    // for rounding.
    EXPECT_FALSE(isInMatchAfter(5 * ONE_SECOND - 2));
    EXPECT_TRUE(isInMatchAfter(3 + AT_ONCE));
    app->device.frames(ONE_SECOND);
    EXPECT_THAT(music(), testing::ElementsAre(0)) << "the match runs behind the advert";

    app->device.clearRecords();
    app->tap(app->spots().leftPad());
    app->pressEscape();
    EXPECT_TRUE(look() == advert);
    EXPECT_THAT(app->device.sounds(), testing::IsEmpty());
    // Neither the tap nor the key got through to the match or the shell.
    EXPECT_THAT(app->device.messages(), testing::IsEmpty());

    app->device.resize({600, 600});
    app->tap(app->spots().closeAdvert());
    EXPECT_FALSE(app->isAdvertShown());
    EXPECT_THAT(app->device.sounds(), testing::IsEmpty()) << "the closing tap reached a pad";
    EXPECT_TRUE(app->isInMatch());
    app->device.frames(2 * ONE_SECOND);
    EXPECT_THAT(music(), testing::ElementsAre(1));
    app->playToTheEnd();
}

}  // namespace
}  // namespace driver
