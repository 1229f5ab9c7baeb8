#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/signal.h"

namespace platform {

class Audio;
class HostStage;
class LocalStores;
class Network;
class Random;

/// The shape of the stage in a window. On a device the stage is always the whole screen.
enum class StageShape { Upright, Wide };

/// Everything the app gets from the device: stage, time, chance, sound, network and storage. All
/// callbacks run on the one thread, each as a host event of its own.
class Runtime {
public:
    HostStage& stage();
    Random& random();
    Audio& audio();
    Network& network();
    LocalStores& stores();

    /// Whether the app runs as on a touch device.
    bool isDevice() const;
    /// Milliseconds since the runtime started.
    double now() const;
    /// Calls back once, after the current event even for no delay. Timers that are due together
    /// fire in the order in which they were set.
    Subscription after(double milliseconds, std::function<void()> callback);
    /// Keeps an object that may still be on the call stack alive until the current event is over.
    void park(std::shared_ptr<const void> object);

    void setStageShape(StageShape shape);
    /// "auto" or "button".
    void setCursor(std::string_view name);
    /// Hands an http or https address to the browser, and ignores any other.
    void openLink(std::string_view address);
    void log(std::string_view line);
};

}  // namespace platform
