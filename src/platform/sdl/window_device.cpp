/*
 * Runs the main loop that joins the window, the runtime and SDL's events. Each turn fires due
 * timers, polls the services, draws a frame if the pacer grants one, and then sleeps until there
 * is something to do. Events go to the window, to the runtime or through `reportInput`, and the
 * runtime calls back through the `BackEnd` methods for time, cursor, links and log. A quit event
 * clears `isRunning_`, which ends the loop after the current turn.
 */
#include "platform/sdl/window_device.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <random>
#include <utility>

#include "platform/back_end.h"
#include "platform/display/early_pictures.h"
#include "platform/display/host_stage.h"
#include "platform/frame_pacer.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

/// A finger on a touchpad is at no place on the screen.
bool isFromTouchpad(const SDL_Event& event) {
    // SDL numbers down, up and motion in a row, so the range covers the three. `tfinger` holds
    // data only for these, which is why the type is checked first.
    const bool isFinger = event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION;
    return isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

class WindowDevice final : BackEnd {
public:
    // The order of the members matters. The early pictures get their files before the window
    // opens, and `runtimeConfig` reads the finished window. The runtime comes last, so its calls
    // through `*this` find the other members ready, and it goes first, before the window shuts SDL
    // down.
    explicit WindowDevice(const WindowConfig& config)
        : isVerbose_(config.verbose),
          earlyPictures_(std::make_shared<EarlyPictures>(config.firstPictures)),
          laterPictures_(config.laterPictures),
          window_(config),
          runtime_(*this, runtimeConfig(config), makeSdlSpeaker()) {}

    void run(const ModuleBytes& app) {
        log(window_.hasGpu() ? "renderer gpu" : "renderer software");
        runtime_.runEvent([&] { runtime_.stage().addChild(app(runtime_)); });
        while (isRunning_) {
            fireTimers();
            runtime_.pollServices();
            if (pacer_.takeFrame(now())) runFrame();
            awaitEvents();
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    double now() const override {
        // Milliseconds since the start, with fractions, on a clock that does not jump when the
        // system time is changed.
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }
    void setCursor(std::string_view name) override { window_.setCursor(name); }
    void openLink(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0) log(std::string("no browser: ") + SDL_GetError());
    }
    void log(std::string_view line) override {
        if (isVerbose_) std::cerr << std::string(line) + '\n';
    }

    Runtime::Config runtimeConfig(const WindowConfig& config) const {
        return {.screen = window_.pixelSize(),
                .isFullScreen = window_.isFullScreen(),
                .isDevice = config.device,
                .keepsStageShape = !config.device,
                .hasGpu = window_.hasGpu(),
                .seed = std::random_device()(),
                .dataDir = config.dataDir,
                .earlyPictures = earlyPictures_};
    }

    /// Bounded, so that timers that keep setting new ones cannot shut out frames and input.
    void fireTimers() {
        // The count is taken once. With three timers at the start at most three calls follow, and
        // a timer set by one of them may have to wait for the next round.
        for (auto left = runtime_.timerCount(); left > 0 && runtime_.fireDueTimer();) --left;
    }

    /// A module that has just been loaded gets its renderer at once, and is seen in this very
    /// frame.
    void runFrame() {
        runtime_.runFrame();
        fireTimers();
        if (runtime_.isRendererWaiting()) runtime_.runFrame();
        window_.show(runtime_.drawList());
        // Comes after `show`, so decoding the later pictures does not hold up the first frame. The
        // exchange leaves the list empty, and later frames add nothing.
        earlyPictures_->add(std::exchange(laterPictures_, {}));
    }

    /// Sleeps until the next frame, timer or event, and handles all the events there are.
    void awaitEvents() {
        const double due = pacer_.nextFrame();
        // Without a timer the next frame alone decides.
        const double wakeUp = std::min(due, runtime_.nextTimerDue().value_or(due));
        // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the time has come. A
        // moment already past gives 0, because SDL takes -1 as waiting without end.
        const auto timeout = static_cast<int>(std::ceil(std::max(wakeUp - now(), 0.0)));
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, timeout)) return;
        do {
            // `SDL_PeepEvents` takes what is queued without asking the system for more, so a
            // steady stream of input cannot hold the loop here.
            handle(event);
        } while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                // Events already in the queue are still handled before the loop sees this.
                isRunning_ = false;
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window);
                break;
            case SDL_RENDER_DEVICE_RESET:
                window_.recoverGpu();
                break;
            default:
                if (!isFromTouchpad(event)) reportInput(event, window_.pointSize(), runtime_);
        }
    }

    void handleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                runtime_.setFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                runtime_.setFocus(false);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                // The system may have lost the window's content, so even an unchanged frame must
                // be drawn again.
                window_.invalidate();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL sends this event for every change of size, whether the user or the program
                // caused it. The pixel size is read anew, because the event carries window units.
                window_.invalidate();
                runtime_.setScreen(window_.pixelSize(), window_.isFullScreen());
                break;
            default:
                break;
        }
    }

    Clock::time_point start_ = Clock::now();
    bool isVerbose_;
    bool isRunning_ = true;
    FramePacer pacer_;
    std::shared_ptr<EarlyPictures> earlyPictures_;
    std::vector<Bytes> laterPictures_;
    Window window_;
    Runtime runtime_;
};

}  // namespace

void runInWindow(const WindowConfig& config, const ModuleBytes& app) {
    // The device is a temporary, so the window is closed before this returns, also when an
    // exception leaves `run`.
    WindowDevice(config).run(app);
}

}  // namespace platform
