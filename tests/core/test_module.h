/*
 * Loads a small module on a headless device so that core tests can work on real stages and clips.
 * Rig owns the device and passes the test's root description to TestBoot, which gives it to
 * TestModule, which builds the root from it. Loading steps frames until that root exists, so a
 * test can use the clips as soon as the rig is built. Described and Probe turn plain functions
 * into a clip class and a listener.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/embedded.h"
#include "core/boot.h"
#include "core/display/scene_builder.h"
#include "core/root.h"
#include "platform/display/loader.h"
#include "platform/headless/headless_device.h"

namespace core::testing {

using Log = std::vector<std::string>;

/// The test module's images: two plain regions on atlas 0, and one on each of three more atlases.
enum Image { RED_10x10, GREEN_100x50, BLUE_100x75, ON_ATLAS_2, ON_ATLAS_3 };

inline constexpr std::uint32_t RED = 0xFFFF0000;
inline constexpr std::uint32_t GREEN = 0xFF00FF00;
inline constexpr std::uint32_t BLUE = 0xFF0000FF;

// The rows of params follow the order of Image, and the first number of a row picks the bitmap in
// class_list. RED_10x10 is row 0: a 10 x 10 region at (5, 5) of the 20 x 20 red bitmap. ON_ATLAS_2
// is row 3 and shares bitmap 2 with BLUE_100x75.
inline ImageFiles testImages() {
    const auto plain = [](int width, int height, bool transparent, std::uint32_t fill) {
        return std::make_shared<platform::BitmapData>(width, height, transparent, fill);
    };
    return {.params = {{0, 5, 5, 10, 10},
                       {1, 0, 0, 100, 50},
                       {2, 0, 0, 100, 75},
                       {2, 0, 0, 1, 1},
                       {3, 0, 0, 1, 1}},
            .class_list = {{plain, 20, 20, true, RED},
                           {plain, 100, 50, true, GREEN},
                           {plain, 100, 100, true, BLUE},
                           {plain, 1, 1, true, 0}},
            .by_frames = {{0}, {0, 1}}};
}

inline SoundFiles testSounds() {
    return {.sound = {{"click.mp3", {assets::sounds::click()}}},
            .background = {{"long", {assets::sounds::music_1()}},
                           {"short", {assets::sounds::revolver()}}}};
}

/// The smallest module: a 960 x 640 window whose root holds whatever a test describes.
class TestModule final : public Module {
public:
    TestModule(platform::Runtime& runtime, Root<Node>::Description model)
        : Module(runtime, {.WINDOW_WIDTH = 960, .WINDOW_HEIGHT = 640, .DIR_SHARED = "test"},
                 testImages(), testSounds()),
          model_(model) {}

    void createRoot() override { make<Root<Node>>(*this, model_); }

private:
    // Kept in a field because the root is made in createRoot(), not in the constructor.
    Root<Node>::Description model_;
};

class TestBoot final : public Boot {
public:
    TestBoot(platform::Runtime& runtime, Root<Node>::Description model)
        : Boot(runtime), model_(model) {}

private:
    std::unique_ptr<Module> createModule(platform::Runtime& runtime) override {
        return std::make_unique<TestModule>(runtime, model_);
    }

    Root<Node>::Description model_;
};

/// A headless device with the test module loaded and running.
class Rig {
public:
    explicit Rig(
        const platform::HeadlessConfig& config = {}, Root<Node>::Description model = [](Clip&) {})
        : device(config), model_(model) {
        load();
    }

    void load() {
        loader_ = std::make_shared<platform::Loader>(device.runtime());
        device.stage().addChild(loader_);
        // The rig keeps only a weak pointer to the boot and hands the shared one to the loader, so
        // that the rig itself does not keep the program alive.
        loader_->loadBytes([this](platform::Runtime& runtime) {
            auto boot = std::make_shared<TestBoot>(runtime, model_);
            boot_ = boot;
            return boot;
        });
        // One frame passes before the first look at module(), which dereferences the boot and its
        // module without a check.
        do {
            device.frames();
        } while (!module().stage.root);
    }

    /// As a host does: the event, the unload, and a sweep of the stage.
    void unload() {
        // The event goes out before the loader unloads, while the program is still there to react
        // to it. The sweep then takes the last child until none is left, so it never walks a list
        // that is changing.
        platform::HostStage& stage = device.stage();
        stage.dispatch(platform::HostStage::UNLOAD);
        loader_->unload();
        while (!stage.children().empty()) stage.removeChild(*stage.children().back());
    }

    // Turns false once nothing holds the boot any more, which lets a test see that an unload
    // really released it.
    bool isLoaded() const { return !boot_.expired(); }
    // Call this only while isLoaded() holds and the boot has made its module. The reference does
    // not keep the module alive.
    Module& module() const { return *boot_.lock()->booted(); }
    Clip& root() const { return *module().stage.root; }

    template <class T = Clip, class... Args>
    std::shared_ptr<T> make(Args&&... args) const {
        // The qualified name is needed: a bare make would find this member template again.
        return core::make<T>(module(), std::forward<Args>(args)...);
    }

    template <class T = Clip, class... Args>
    std::shared_ptr<T> add(Clip& parent, Args&&... args) const {
        auto clip = make<T>(std::forward<Args>(args)...);
        parent.addChild(clip);
        return clip;
    }

    // Declared before loader_ and boot_, so it is built first and destroyed last; the
    // constructor's load() already needs it.
    platform::HeadlessDevice device;

private:
    Root<Node>::Description model_;
    std::shared_ptr<platform::Loader> loader_;
    std::weak_ptr<TestBoot> boot_;
};

/// A clip class whose description is given at its construction.
template <class Base = Clip>
class Described : public Base {
public:
    explicit Described(std::function<void(SceneBuilder&)> description)
        : description_(std::move(description)) {}

private:
    void describe() override {
        // The builder lasts only for this call, so a description must not keep a reference to it.
        SceneBuilder scene(*this);
        description_(scene);
    }

    std::function<void(SceneBuilder&)> description_;
};

/// A listener that runs a function.
class Probe : public Listener {
public:
    explicit Probe(std::function<void(Event&)> action) : action_(std::move(action)) {}
    /// Writes its name to a log.
    Probe(Log& log, const std::string& name)
        : Probe([&log, name](Event&) { log.push_back(name); }) {}

    Handler handler() { return {this, &Probe::handle}; }

private:
    void handle(Event& event) { action_(event); }

    // A probe made with a log captures that log by reference, so the log must outlive the probe.
    std::function<void(Event&)> action_;
};

/// Runs a test once with the GPU renderer and once without.
class OnBothPaths : public ::testing::TestWithParam<bool> {
protected:
    // GetParam() can be read only while a parameterised test is running, so call this from a
    // fixture or a test body, not from a static initialiser.
    static platform::HeadlessConfig config() { return {.gpu = GetParam()}; }
};

}  // namespace core::testing
