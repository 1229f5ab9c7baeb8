/*
 * Runs the shell's timeline on a headless device, with fakes where the launcher and the game would
 * be loaded, so that tests steer it by stage messages and single frames. A test calls start()
 * first, because the other helpers work through the device and timeline that it makes. The reach
 * helpers build on one another, and each checks the frame it lands on. A loaded fake is tracked by
 * a weak pointer, which shows when the shell has let go of it.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "platform/display/shape.h"
#include "platform/headless/headless_device.h"
#include "shell/shell_timeline.h"
#include "support/temporary_folder.h"

namespace shell {

/// Stands in for the launcher or the game. Like them it starts on the frame after its load, puts
/// its root straight on the stage, and from then on pauses when told to.
class FakeModule final : public platform::Container {
public:
    static constexpr std::uint32_t COLOR = 0xff00ff00;

    FakeModule(platform::Runtime& runtime, const std::string& startMessage)
        : host_(runtime.stage()) {
        starting_ = runtime.gpu().starting.connect([this, startMessage] { start(startMessage); });
    }

    bool isPaused = false;
    int clicks = 0;

private:
    void start(const std::string& message) {
        // Dropped at once, or a later signal would add a second root and send the message again.
        starting_.reset();
        const auto root = std::make_shared<platform::Shape>(platform::rectOf(host_.size()), COLOR);
        // The root hangs on the stage, not on this module, so removing the module alone would
        // leave it behind.
        host_.addChild(root);
        listeners_ = {host_.listen("deactivate", [this] { isPaused = true; }),
                      host_.listen("activate", [this] { isPaused = false; }),
                      root->clicked.connect([this] { ++clicks; })};
        // Sent last, so that the root and the listeners are in place when the shell reacts.
        host_.dispatch(message);
    }

    platform::HostStage& host_;
    platform::Subscription starting_;
    std::array<platform::Subscription, 3> listeners_;
};

/// The shell on a headless device, with fake modules.
class ShellTest : public testing::Test {
protected:
    /// Starts, or starts again with the same local store.
    void start(platform::HeadlessConfig setup = {}) {
        setup.dataDir = dataFolder.path();
        // A device from an earlier start is destroyed before the new one is built. The data folder
        // stays, and so do the stored settings.
        device.emplace(setup);
        // Set before the timeline exists, so a test that wants a half-loaded start fills
        // `progress` before it calls start().
        device->runtime().setLoadProgress(progress);
        device->runtime().runEvent([this] {
            const auto main = std::make_shared<ShellTimeline>(device->runtime(), config);
            timeline = main.get();
            stage().addChild(main);
        });
    }

    platform::HostStage& stage() { return device->stage(); }
    int frame() const { return timeline->currentFrame(); }
    bool isPaused() const { return module.lock()->isPaused; }

    void send(const std::string& message, const std::string& data = "") {
        device->runtime().runEvent([&] { stage().dispatch(message, data); });
    }

    std::string ask(const std::string& request, const std::string& answer) {
        return stage().ask(request, answer).value_or("no answer");
    }

    void reachAdvertFrame() {
        send("LAUNCHER_PLAY", "PLAYER_VS_PLAYER");
        device->frames();
        ASSERT_EQ(frame(), ShellTimeline::ADVERT_FRAME);
    }

    /// The game has yet to load.
    void reachGameFrame() {
        reachAdvertFrame();
        device->frames();
        ASSERT_EQ(frame(), ShellTimeline::GAME_FRAME);
    }

    void startMatch() {
        reachGameFrame();
        // In this frame the fake game sends its start message, which takes the watch away.
        device->frames();
    }

    const platform::DisplayObject* watch() {
        // The last child lies on top, so a watch covered by a module's root counts as absent.
        const auto& top = stage().children().back();
        return top->name == "watch" ? top.get() : nullptr;
    }

    platform::ModuleBytes fake(const std::string& startMessage) {
        return [this, startMessage](platform::Runtime& runtime) {
            auto loaded = std::make_shared<FakeModule>(runtime, startMessage);
            // Kept weakly, so that the fixture does not prolong the module's life and tests can
            // check that it has expired.
            module = loaded;
            return loaded;
        };
    }

    Config config{fake("LAUNCHER_HIDE_WATCH"), fake("GAME_HIDE_WATCH")};
    platform::LoadProgress progress;
    // Declared before the device and so destroyed after it, since the device keeps its data here.
    support::TemporaryFolder dataFolder;
    std::optional<platform::HeadlessDevice> device;
    ShellTimeline* timeline = nullptr;
    /// The module loaded last.
    std::weak_ptr<FakeModule> module;
};

}  // namespace shell
