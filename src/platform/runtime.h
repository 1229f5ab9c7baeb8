#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/input_router.h"
#include "platform/render/gpu.h"
#include "platform/signal.h"
#include "platform/timers.h"

namespace platform {

class Audio;
class BackEnd;
class BitmapData;
class EarlyPictures;
class HostStage;
class LocalStores;
class Network;
class Random;
class Speaker;
struct DrawList;

/// The shape of the stage in a window. On a device the stage is always the whole screen.
enum class StageShape { Upright, Wide };

/// How much of the app itself is in memory. A native program is there whole before it runs.
struct LoadProgress {
    std::size_t loaded = 1;
    std::size_t total = 1;
};

/// Everything the app gets from the device: stage, time, chance, sound, network and storage. All
/// callbacks run on the one thread, each as a host event of its own.
class Runtime {
public:
    struct Config {
        Size screen;
        bool isFullScreen = false;
        bool isDevice = false;
        /// The stage is the largest centred rectangle of its shape, not the whole screen.
        bool keepsStageShape = false;
        bool hasGpu = false;
        std::uint64_t seed = 0;
        /// Empty to keep the stores in memory only.
        std::filesystem::path dataDir;
        std::shared_ptr<EarlyPictures> earlyPictures = nullptr;
    };

    /// Without a speaker, sounds are only noted.
    Runtime(BackEnd& backEnd, const Config& config, std::unique_ptr<Speaker> speaker);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Destroys what is on the stage first, without any notice.
    ~Runtime();

    HostStage& stage() { return *stage_; }
    Random& random() { return *random_; }
    Audio& audio() { return *audio_; }
    Network& network() { return *network_; }
    LocalStores& stores() { return *stores_; }
    Gpu& gpu() { return gpu_; }

    /// Whether the app runs as on a touch device.
    bool isDevice() const { return config_.isDevice; }
    /// Whether the app is in front: its window has the focus and no advert covers it. Each change
    /// of this reaches the stage as "activate" or "deactivate".
    bool isActive() const { return hasFocus_ && !isCovered_; }
    LoadProgress loadProgress() const { return loadProgress_; }
    /// Milliseconds since the runtime started.
    double now() const;
    /// Calls back once, after the current event even for no delay. Timers that are due together
    /// fire in the order in which they were set.
    Subscription after(double milliseconds, std::function<void()> callback);
    /// Keeps an object that may still be on the call stack alive until the current event is over.
    void park(std::shared_ptr<const void> object);
    /// The same picture, decoded already if the back end had a head start on its file.
    std::shared_ptr<const BitmapData> withHeadStart(std::shared_ptr<const BitmapData> picture);

    /// The stage has its new size, and has sent its resize notice, when this returns.
    void setStageShape(StageShape shape);
    /// "auto" or "button".
    void setCursor(std::string_view name);
    /// Hands an http or https address to the browser, and ignores any other.
    void openLink(std::string_view address);
    void log(std::string_view line);

    // The rest is for back ends.

    /// Runs one host event, then releases what was parked.
    void runEvent(const std::function<void()>& event);
    void runFrame();
    /// Fires the first timer that is due, if any.
    bool fireDueTimer();
    std::optional<double> nextTimerDue() { return timers_.nextDue(); }
    std::size_t timerCount() const { return timers_.count(); }
    /// Delivers the notices of sound and network.
    void pollServices();
    /// Whether a renderer waits for the next frame, which is then worth running early.
    bool isRendererWaiting() const { return gpu_.starting.listenerCount() > 0; }

    InputRouter& input() { return input_; }
    Size screen() const { return config_.screen; }
    /// Where the stage lies on the screen.
    Rect stageArea() const;
    void setScreen(Size screen, bool isFullScreen);
    void setFocus(bool hasFocus);
    /// A full-screen advert takes the screen from the app, or gives it back.
    void setCovered(bool isCovered);
    void setLoadProgress(LoadProgress progress) { loadProgress_ = progress; }
    void loseGpu();
    /// The renderers' pictures, the host's display objects above them, the overlay on top.
    DrawList drawList() const;

private:
    Size stageSize() const;
    void fitStage();
    void changeActivity(const std::function<void()>& change);
    void releaseParked();

    BackEnd& backEnd_;
    Config config_;
    StageShape stageShape_ = StageShape::Wide;
    LoadProgress loadProgress_;
    bool hasFocus_ = true;
    bool isCovered_ = false;
    int eventDepth_ = 0;
    Timers timers_;
    Gpu gpu_;
    InputRouter input_{*this};
    std::unique_ptr<Random> random_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<LocalStores> stores_;
    std::unique_ptr<HostStage> stage_;
    std::vector<std::shared_ptr<const void>> parked_;
};

}  // namespace platform
