#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/back_end.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/host_stage.h"
#include "platform/frame_pacer.h"
#include "platform/runtime.h"

namespace platform {

struct HeadlessConfig {
    Size screen{960, 640};
    /// A full-screen touch device.
    bool device = false;
    bool gpu = true;
    std::uint64_t seed = 1;
    /// Empty to keep the stores in memory only.
    std::filesystem::path dataDir{};
    /// The stage keeps its shape inside the screen, as in a window, and does not fill it.
    bool window = false;
};

/// A runtime with a hand-driven clock, scripted input, a record of all that leaves it and pixels on
/// demand. Positions are in screen pixels. Timers, module loads among them, fire only as time
/// passes.
class HeadlessDevice final : BackEnd {
public:
    using Config = HeadlessConfig;

    struct Message {
        std::string name;
        std::string data;
        bool operator==(const Message&) const = default;
    };

    static constexpr double FRAME_MS = FramePacer::INTERVAL;

    HeadlessDevice() : HeadlessDevice(Config{}) {}
    explicit HeadlessDevice(const Config& config);

    Runtime& runtime() { return runtime_; }
    HostStage& stage() { return runtime_.stage(); }

    /// Runs host frames at their nominal rate.
    void frames(int count = 1);
    /// Lets time pass without a frame. Each timer fires with the clock at its own due time.
    void advance(double milliseconds);
    void frameAfter(double milliseconds);

    /// On a device these act as a finger, which cannot hover.
    void movePointer(Vec2 position) { runtime_.input().mouseMove(position); }
    void press(Vec2 position) { runtime_.input().mouseDown(position); }
    void release(Vec2 position) { runtime_.input().mouseUp(position); }
    void tap(Vec2 position);
    void wheel(double delta) { runtime_.input().wheel(delta); }

    void touchBegin(int id, Vec2 position) { runtime_.input().touchBegin({position, id, {}}); }
    void touchMove(int id, Vec2 position) { runtime_.input().touchMove({position, id, {}}); }
    void touchEnd(int id, Vec2 position) { runtime_.input().touchEnd({position, id, {}}); }

    void keyDown(int keyCode, int charCode = 0) { runtime_.input().keyDown({keyCode, charCode}); }
    void keyUp(int keyCode, int charCode = 0) { runtime_.input().keyUp({keyCode, charCode}); }
    void pressKey(int keyCode);

    void resize(Size screen) { runtime_.setScreen(screen, runtime_.isDevice()); }
    void setFocus(bool hasFocus) { runtime_.setFocus(hasFocus); }
    void loseGpu() { runtime_.loseGpu(); }

    /// The whole screen, opaque.
    BitmapData screenshot();
    /// How many calls a GPU needs to draw the screen.
    std::size_t batchCount();

    const std::vector<std::string>& logLines() const { return logLines_; }
    /// Every named event on the stage but the frame event.
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    const std::vector<PlayedSound>& sounds() { return runtime_.audio().played(); }
    const std::string& cursor() const { return cursor_; }
    /// Empties the log and the lists of messages, links and sounds.
    void clearRecords();

    std::size_t listenerCount() { return stage().listenerCount(); }
    std::size_t timerCount() const { return runtime_.timerCount(); }
    /// The pictures still alive among those on the screen now, or at any earlier look at it.
    std::size_t textureCount();

private:
    double now() const override { return now_; }
    void setCursor(std::string_view name) override { cursor_ = name; }
    void openLink(const std::string& address) override { openedLinks_.push_back(address); }
    void log(std::string_view line) override { logLines_.emplace_back(line); }

    DrawList lookAtScreen();

    double now_ = 0;
    std::string cursor_ = "auto";
    std::vector<std::string> logLines_;
    std::vector<Message> messages_;
    std::vector<std::string> openedLinks_;
    std::set<std::weak_ptr<const BitmapData>, std::owner_less<>> textures_;
    Runtime runtime_;
    Subscription recording_;
};

}  // namespace platform
