// Shows the test card in a real window and logs the input that arrives. Takes --software and
// --device. The key P repaints a picture in the card's corner; R has the GPU lose its textures.

#include <SDL.h>

#include <algorithm>
#include <set>

#include "platform/display/bitmap.h"
#include "platform/display/host_stage.h"
#include "platform/runtime.h"
#include "platform/sdl/window_device.h"
#include "support/test_card.h"

namespace {

using namespace platform;

std::string wholeNumbers(double first, double second) {
    return std::to_string(std::lround(first)) + " " + std::to_string(std::lround(second));
}

// The root of the display tree. Its callbacks hold a plain pointer to it, and the subscriptions it
// owns end with it.
class Probe final : public Container {
public:
    explicit Probe(Runtime& runtime) : runtime_(runtime), stage_(runtime.stage()) {
        addChild(support::makeTestCard());
        // The bitmap shares corner_, so pixels edited later through that member are the ones on
        // show. It is placed with its right edge on that of the card.
        const auto corner = std::make_shared<Bitmap>(corner_);
        corner->set_x(support::TEST_CARD_SIZE.width - corner_->width());
        addChild(corner);

        logPointer("down", stage_.pointerDown);
        logPointer("up", stage_.pointerUp);
        // Unlike the two signals of the stage, this one tells whether a click finds the object
        // under the pointer.
        logPointer("click", corner->clicked);
        listeners_.push_back(stage_.keyUp.connect([this](const KeyReport& key) { onKey(key); }));
        listeners_.push_back(stage_.touchBegin.connect([this](const TouchReport& touch) {
            runtime_.log("touch " + wholeNumbers(touch.position.x, touch.position.y));
        }));
        listeners_.push_back(stage_.listen(HostStage::RESIZE, [this] {
            runtime_.log("stage " + wholeNumbers(stage_.size().width, stage_.size().height));
        }));
    }

private:
    void logPointer(const std::string& what, Signal<>& signal) {
        // The text is captured by value because the callback outlives this call.
        listeners_.push_back(signal.connect([this, what] {
            runtime_.log(what + " " + wholeNumbers(stage_.pointer().x, stage_.pointer().y));
        }));
    }

    // Letter keys arrive with the code of their capital letter, so they can be compared with
    // character literals.
    void onKey(const KeyReport& key) {
        runtime_.log("key " + std::to_string(key.keyCode));
        if (key.keyCode == 'P') std::ranges::fill(corner_->edit(), 0xffffff00);
        if (key.keyCode == 'R') {
            // Goes through SDL's queue, so the loss reaches the event loop the way a real one
            // does. SDL copies the event, so a local variable is enough.
            SDL_Event loss{.type = SDL_RENDER_DEVICE_RESET};
            SDL_PushEvent(&loss);
        }
    }

    Runtime& runtime_;
    HostStage& stage_;
    // Initialised before the constructor's body runs, which already needs its width.
    std::shared_ptr<BitmapData> corner_ = std::make_shared<BitmapData>(50, 50, false, 0xffffff);
    std::vector<Subscription> listeners_;
};

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name. The views point into argv, which lasts as long as main, and
    // unknown flags have no effect.
    const std::set<std::string_view> flags(argv + 1, argv + argc);
    WindowConfig config;
    config.size = support::TEST_CARD_SIZE;
    config.software = flags.contains("--software");
    config.device = flags.contains("--device");
    config.verbose = true;
    // The probe needs a Runtime, so it is built by the callback that receives one.
    runInWindow(config, [](Runtime& runtime) { return std::make_shared<Probe>(runtime); });
}
