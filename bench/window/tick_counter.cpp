// Runs the game in a real window and prints "tick <milliseconds>" for every tick of its logic.

#include <string>

#include "core/boot.h"
#include "game/game_boot.h"
#include "platform/sdl/window_device.h"
#include "window_size.h"

namespace {

// Holds the game's entry object as its child and logs the time at each UPDATE event of the booted
// module. The work starts on arrival on the stage, not in the constructor.
class TickCounter final : public platform::Container, public core::Listener {
public:
    explicit TickCounter(platform::Runtime& runtime)
        : runtime_(runtime), arrival_(addedToStage.connect([this] { start(); })) {}

private:
    void start() {
        const auto entry = std::static_pointer_cast<core::Boot>(game::moduleBytes()(runtime_));
        addChild(entry);
        // This must follow addChild: the entry boots when it arrives on a stage that has a size,
        // and booted() is null until then.
        entry->booted()->event_dispatcher.addEventListener(core::Event::UPDATE,
                                                           {this, &TickCounter::tick});
    }

    // One word, a space and the time is the form that TimedProgram::timesOf reads back.
    void tick() { runtime_.log("tick " + std::to_string(runtime_.now())); }

    platform::Runtime& runtime_;
    platform::Subscription arrival_;
};

}  // namespace

int main() {
    platform::WindowConfig config;
    config.size = bench::WINDOW;
    config.verbose = true;
    platform::runInWindow(
        config, [](platform::Runtime& runtime) { return std::make_shared<TickCounter>(runtime); });
}
