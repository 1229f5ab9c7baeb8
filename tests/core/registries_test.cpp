/*
 * Checks the module's sound and picture registries on a headless device whose clock and frames the
 * tests move by hand. The sound tests read back the volumes and channels after a number of ticks.
 * The picture tests run with and without the GPU, fetch outside pictures from a local server, and
 * watch the paced loader drop and make atlases frame by frame. Picture numbers carry on from the
 * test images, which take 0 to 4, so the first added picture is 5.
 */
#include <gmock/gmock.h>

#include <list>

#include "core/display/sprite.h"
#include "core/gpu/gpu_root.h"
#include "core/test_module.h"
#include "support/network_wait.h"

namespace core::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(SoundData, HoldsBackRepeatsAndSwitchedOffEffects) {
    Rig rig;
    SoundData& sounds = rig.module().soundData;
    const auto playsAfter = [&](double milliseconds) {
        rig.device.advance(milliseconds);
        return sounds.playSound("click.mp3");
    };

    // A click 50 ms after one that played is held back; 70 ms later, 120 ms after that click, it
    // plays again. Switching effects off and on does not restart the wait, so the last click needs
    // no further time. A name without a sound still returns true but opens no channel, which
    // leaves three sounds on the device.
    EXPECT_TRUE(playsAfter(200));
    EXPECT_FALSE(playsAfter(50));
    EXPECT_TRUE(playsAfter(70));
    sounds.set_enabledSound(false);
    EXPECT_FALSE(playsAfter(200));
    sounds.set_enabledSound(true);
    EXPECT_TRUE(playsAfter(0));
    EXPECT_TRUE(sounds.playSound("missing"));
    EXPECT_EQ(rig.device.sounds().size(), 3U);
}

TEST(SoundData, MusicFadesAcrossTracksSwitchesAndPauses) {
    Rig rig;
    SoundData& sounds = rig.module().soundData;
    // The volume moves by 1/30 a tick. After 9 ticks "short" is at 0.3, and 3 ticks into "long"
    // the two stand at 0.3 - 0.1 = 0.2 and 0.1. Asking for "long" twice does not start it twice.
    const auto volumesAfter = [&](int ticks) {
        rig.device.frames(ticks);
        return rig.device.runtime().audio().trackVolumes();
    };
    const auto near = [](double volume) { return DoubleNear(volume, 1e-6); };

    sounds.playBackground("short");
    rig.device.frames(9);
    sounds.playBackground("long");
    sounds.playBackground("long");
    EXPECT_THAT(volumesAfter(3), ElementsAre(near(0.2), near(0.1)));
    rig.device.setFocus(false);
    EXPECT_THAT(volumesAfter(3), ElementsAre(0));
    rig.device.setFocus(true);
    EXPECT_THAT(volumesAfter(31), ElementsAre(1));
    sounds.set_enabledBackground(false);
    EXPECT_THAT(volumesAfter(15), ElementsAre(near(0.5)));
    EXPECT_THAT(volumesAfter(16), ElementsAre(0));
    // The track runs on silently while the focus is away or the music is switched off: 3 + 3 + 31
    // + 15 + 16 = 68 ticks have passed since it began, at 30 a second.
    EXPECT_NEAR(sounds.getBackgroundCurrentTime(), 68 / 30.0, 0.1);
}

TEST(SoundData, ATrackRepeatsFromItsEndCallbackWithoutPilingUpChannels) {
    Rig rig;
    SoundData& sounds = rig.module().soundData;
    int starts = 0;
    // The callback passes itself on, so the end of one run starts the next. Unlike a repeated
    // request for a track that is still playing, each of these calls opens a new sound, and the
    // channels of finished runs have to leave the list.
    std::function<void()> start = [&] {
        ++starts;
        sounds.playBackground("short", start);
    };
    start();
    rig.device.frames(300);
    EXPECT_GT(starts, 5);
    EXPECT_EQ(std::ssize(rig.device.sounds()), starts);
    EXPECT_LE(sounds.backgrounds_channel.size(), 3U);
}

TEST(SoundData, ATrackThatEndsWhileFadingOutIsNotTheMusicsEnd) {
    Rig rig;
    SoundData& sounds = rig.module().soundData;
    sounds.playBackground("short");
    const platform::SoundChannel& fading = *sounds.backgrounds_channel.front().channel;
    while (fading.length() - fading.position() > 100) rig.device.frames(1);
    // Less than 100 ms of "short" is left here, so it ends within the six frames below, well
    // before its fade is over. Its channel stays listed until then, and its end must not call the
    // callback given for "long".
    int ends = 0;
    sounds.playBackground("long", [&] { ++ends; });

    rig.device.frames(6);
    ASSERT_EQ(sounds.backgrounds_channel.size(), 2U);
    EXPECT_EQ(rig.device.runtime().audio().trackVolumes().size(), 1U);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(sounds.current_background, "long");
}

TEST(ImageData, CutsRegionsOnlyWithoutTheGpuAndNumbersAddedPictures) {
    for (const bool gpu : {true, false}) {
        Rig rig({.gpu = gpu});
        ImageData& images = rig.module().imageData;
        // On the GPU path the image is the whole atlas, 20 pixels wide, and the region is left to
        // the drawing; in software the 10 pixel region is cut out.
        EXPECT_EQ(images.getImageByIndex(RED_10x10)->get_image()->width(), gpu ? 20 : 10);
        EXPECT_EQ(images.getImageByIndex(GREEN_100x50)->get_image(), images.getBitmapData(1));
        EXPECT_EQ(images.getImageByIndex(5), nullptr);
        EXPECT_EQ(images.getBitmapData(4), nullptr);
        EXPECT_EQ(images.getBitmapData(-1), nullptr);

        const auto picture = std::make_shared<platform::BitmapData>(30, 40, true, BLUE);
        // The same picture under the same name still gets a new number with each call.
        EXPECT_EQ(images.addExternBitmap(picture, "logo"), 5);
        EXPECT_EQ(images.addExternBitmap(picture, "logo"), 6);
        rig.device.stage().dispatch(ImageData::EVENT_DISPOSE_ATLAS, "5");
        rig.device.stage().dispatch(ImageData::EVENT_DISPOSE_ATLAS, "-1");
        // The picture must still draw after the two dispose events, one of which names a number no
        // atlas can have. Pixel (28, 38) lies just inside its 30 by 40 area.
        rig.add<Sprite>(rig.root(), images.extern_image_index.get("logo"));
        EXPECT_EQ(rig.device.screenshot().pixel(28, 38), BLUE);
    }
}

/// Of a row that names an atlas that is not there when the region is cut, even once a picture added
/// later has taken the atlas's number. A size of 0 would be the picture's.
TEST(ImageData, ARegionOfAnUnknownAtlasHasNoPictureOnEitherPath) {
    for (const bool gpu : {true, false}) {
        for (const int size : {10, 0}) {
            Rig rig({.gpu = gpu});
            ImageData& images = rig.module().imageData;
            // The number of atlases so far is the number that the next added picture will take, so
            // the row points one past the end until then.
            const auto nextAtlas = static_cast<int>(images.files.class_list.size());
            images.files.params.push_back({nextAtlas, 2, 2, size, size});
            const int index = static_cast<int>(images.files.params.size()) - 1;
            const auto region = images.getImageByIndex(index);
            ASSERT_NE(region, nullptr) << gpu << size;
            EXPECT_EQ(region->get_image(), nullptr) << gpu << size;
            EXPECT_EQ(region->width, size) << gpu;
            EXPECT_EQ(region->height, size) << gpu;

            const std::uint32_t before = rig.device.screenshot().pixel(5, 5);
            images.addExternBitmap(std::make_shared<platform::BitmapData>(30, 40, true, BLUE), "");
            rig.add<Sprite>(rig.root(), index);
            EXPECT_EQ(rig.device.screenshot().pixel(5, 5), before) << gpu << size;
        }
    }
}

// Gathers what the download tests share: a local server, a module, and waiters that write their
// answers to log. The members are destroyed in reverse order, so the waiters go before the log and
// the rig they refer to, and the server goes last.
class ExternImages : public ::testing::Test {
protected:
    /// Asks for a picture, and notes the answer as "<name> <image index>".
    void request(const std::string& address, const std::string& name) {
        // A waiter is heard only as long as its Probe lives. The list lets a test drop one of them
        // without moving the others, whose handlers may still be registered.
        Probe& waiter = waiters.emplace_back([this, name](Event& event) {
            const int index = std::any_cast<int>(dynamic_cast<EventData&>(event).data);
            log.push_back(name + ' ' + std::to_string(index));
        });
        rig.module().imageData.loadExternImage(address, waiter.handler());
    }

    bool finishDownloads() { return support::finishDownloads(rig.device.runtime()); }

    support::LoopbackServer server;
    // Needs server to be built already, so it has to stay declared after it.
    const std::string picture = server.serve("/picture", assets::shell::icon());
    Rig rig;
    Log log;
    std::list<Probe> waiters;
};

TEST_F(ExternImages, AreFetchedOnceAndHandedToAllWhoStillWait) {
    request(picture, "first");
    request(picture, "gone");
    // Dropping the Probe while the download runs takes "gone" out of those who are answered,
    // without ending the download for the others.
    waiters.pop_back();
    request(picture, "second");
    EXPECT_THAT(log, ElementsAre());
    ASSERT_TRUE(finishDownloads());
    request(picture, "late");

    EXPECT_THAT(log, ElementsAre("first 5", "second 5", "late 5"));
    EXPECT_THAT(server.requests(), ElementsAre("/picture"));
    EXPECT_EQ(rig.make<Sprite>(5)->get_width(),
              platform::decodePicture(assets::shell::icon())->width());
}

TEST_F(ExternImages, ThatFailAreNotAnsweredAndAreFetchedAgainWhenAskedFor) {
    // The second round shows that a failure is not remembered: both addresses are requested from
    // the server again. The file address does not reach the server, and no failure leaves a row in
    // the image table.
    for (int round = 0; round < 2; ++round) {
        request(server.url("/missing"), "missing");
        request(server.serve("/text", "no picture"), "text");
        request("file:///picture.png", "file");
        ASSERT_TRUE(finishDownloads());
    }
    EXPECT_THAT(log, ElementsAre());
    EXPECT_THAT(server.requests(), UnorderedElementsAre("/missing", "/text", "/missing", "/text"));
    EXPECT_EQ(rig.module().imageData.files.params, testImages().params);

    // The same address now has a picture. The waiters from both rounds are still alive, so an
    // answer to them would show up in log beside "found 5".
    server.serve("/missing", assets::shell::icon());
    request(server.url("/missing"), "found");
    ASSERT_TRUE(finishDownloads());
    EXPECT_THAT(log, ElementsAre("found 5")) << "those who waited for a failure are let go";
}

TEST_F(ExternImages, AWaiterMayUnloadTheModuleWhichEndsItsDownloads) {
    support::LoopbackServer slowServer;
    slowServer.hold();
    request(slowServer.serve("/picture", assets::shell::icon()), "slow");
    Probe unloads([&](Event&) { rig.unload(); });
    rig.module().imageData.loadExternImage(picture, unloads.handler());

    // This succeeds while slowServer still holds its answer back, which shows that unloading ended
    // that download too.
    ASSERT_TRUE(finishDownloads());
    slowServer.release();
    EXPECT_FALSE(rig.isLoaded());
    EXPECT_THAT(log, ElementsAre());
}

TEST(ImageData, ThePacedLoaderLetsGoOfUnusedAtlasesAndThenMakesTheNeededOnes) {
    Rig rig;
    ImageData& images = rig.module().imageData;
    const GpuRoot& gpu = *rig.module().stage.gpu;
    // Adding the sprite makes atlas 2 and removing it brings the use count to 0, yet the atlas
    // stays. Atlas 1 has not been made, which useCount tells apart from 0 by giving nullopt.
    rig.add<Sprite>(rig.root(), ON_ATLAS_2)->remove();
    rig.add<Sprite>(rig.root(), ON_ATLAS_3);
    EXPECT_EQ(gpu.useCount(2), 0);
    EXPECT_EQ(gpu.useCount(1), std::nullopt);
    // Holding the old bitmap keeps its address from being used again, so the comparison at the end
    // really tells a new bitmap from this one.
    const auto firstBitmap = images.getBitmapData(2);

    std::vector<std::pair<int, std::string>> steps;
    int frame = 0;
    images.loadTextures({0, 1}, 2, [&](int done, int total) {
        std::string made;
        for (const int atlas : {0, 1, 2, 3})
            made += gpu.isAtlas(atlas) ? std::to_string(atlas) : "";
        steps.emplace_back(frame, made);
        EXPECT_EQ(done, std::ssize(steps));
        EXPECT_EQ(total, 4);
    });
    for (; frame < 90; ++frame) rig.device.frames();

    // The steps come 15 frames apart. The first report still finds atlases 2 and 3, the second
    // finds 2 gone, and the next two find 1 and then 0 made. Atlas 3 survives because a sprite on
    // the root uses it.
    EXPECT_THAT(steps, ElementsAre(std::pair(0, "23"), std::pair(15, "3"), std::pair(30, "13"),
                                   std::pair(45, "013")));
    EXPECT_NE(images.getBitmapData(2), firstBitmap);
}

TEST(ImageData, TheLastReportOfAPacedRequestMayStartTheNext) {
    Rig rig;
    ImageData& images = rig.module().imageData;
    Log reports;
    std::vector<std::vector<int>> nextFrames = {{1}, {}};
    // Starts the next request from within the last report of the one before. The frames are copied
    // and taken off the queue before loadTextures is called, as that call may report again. An
    // empty request still reports once, as "1/0", and with the queue empty the chain ends there.
    std::function<void(int, int)> report = [&](int done, int total) {
        reports.push_back(std::to_string(done) + '/' + std::to_string(total));
        if (done < total || nextFrames.empty()) return;
        const std::vector<int> frames = nextFrames.front();
        nextFrames.erase(nextFrames.begin());
        images.loadTextures(frames, 0, report);
    };
    images.loadTextures({0}, 0, report);
    rig.device.frames(10);
    EXPECT_THAT(reports, ElementsAre("1/1", "1/2", "2/2", "1/0"));
}

}  // namespace
}  // namespace core::testing
