/*
 * Plays the host for the start screen: it answers questions from a table, loads and unloads the
 * module, and reads back what was sent, shown and played. The constructor connects answer() before
 * it calls load(), so that questions asked while loading get their replies. Taps are turned from a
 * clip's own space into screen positions.
 */
#include "launcher/launcher_rig.h"

#include <algorithm>

#include "core/display/clip.h"

namespace launcher::testing {
namespace {

const std::string PREFIX = "LAUNCHER_";
const std::string QUESTION = PREFIX + "SEND_";
const std::string SETTING = PREFIX + "SET_";

}  // namespace

Rig::Rig(const Scenario& scenario)
    : device(scenario.device), answers(scenario.answers), settings_(scenario.settings) {
    hosting_ = device.stage().dispatching.connect(
        [this](std::string_view name, const std::string& data) { answer(name, data); });
    load();
    device.frames(FADE_TICKS);
}

void Rig::answer(std::string_view name, const std::string& data) {
    // "LAUNCHER_SEND_LEVEL" is answered with a "LAUNCHER_LEVEL" message that carries the text of
    // "LEVEL". "LAUNCHER_SET_SOUND" overwrites the text of "GET_SOUND", so a later question gets
    // the new setting. Topics that are not in the table stay unanswered and are not added.
    for (auto& [topic, text] : answers) {
        if (name == QUESTION + topic) device.stage().dispatch(PREFIX + topic, text);
        if (name.starts_with(SETTING) &&
            topic == "GET_" + std::string(name.substr(SETTING.size()))) {
            text = data;
        }
    }
}

void Rig::load() {
    loader_ = std::make_shared<platform::Loader>(device.runtime());
    device.stage().addChild(loader_);
    loader_->loadBytes([this](platform::Runtime& runtime) {
        const auto entry = moduleBytes(settings_)(runtime);
        // Held weakly, so that isLoaded() turns false once nothing else keeps the screen alive.
        boot_ = std::dynamic_pointer_cast<LauncherBoot>(entry);
        return entry;
    });
    // Lets the load run without moving the clock. module() below needs boot_ to be set by then.
    device.advance(0);
    while (!module().stage.root) device.frames();
}

void Rig::unload() {
    device.runtime().runEvent([this] {
        platform::HostStage& stage = device.stage();
        // The event goes out first, while the module and its clips are still there to react to it.
        stage.dispatch(platform::HostStage::UNLOAD);
        loader_->unload();
        while (!stage.children().empty()) stage.removeChild(*stage.children().back());
    });
}

platform::Vec2 Rig::onScreen(core::Clip& clip, core::Point point) const {
    const core::Stage& stage = module().stage;
    // Screen pixels per stage unit: 1200 pixels that show 800 units give 1.5. The same factor
    // serves both axes.
    const double scale =
        stage.stage.size().width / (stage.window_bottom_right.x - stage.window_top_left.x);
    const core::Point offset = clip.localToGlobal(point).subtract(stage.window_top_left);
    return {offset.x * scale, offset.y * scale};
}

void Rig::tap(core::Clip& clip) {
    const core::Rectangle box = clip.get_rect();
    device.tap(onScreen(clip, {box.x + box.width / 2, box.y + box.height / 2}));
}

Texts Rig::sent(std::string_view name) const {
    Texts texts;
    for (const auto& message : device.messages()) {
        if (message.name == name) texts.push_back(message.data);
    }
    return texts;
}

Texts Rig::requests() const {
    Texts names;
    for (const auto& [name, data] : device.messages()) {
        if (!name.starts_with(PREFIX)) continue;
        // The replies from answer() are messages on the same stage, named by their topic, and are
        // left out here.
        if (const auto topic = name.substr(PREFIX.size()); !answers.contains(topic)) {
            names.push_back(topic);
        }
    }
    return names;
}

int Rig::timesPlayed(platform::Bytes sound) {
    return static_cast<int>(
        std::ranges::count(device.sounds(), platform::Sound{sound}, &platform::PlayedSound::sound));
}

// A parent comes before its children and later siblings come last, so the last match is the
// topmost. Rig::the() relies on this.
std::vector<core::Clip*> Rig::subtree(core::Clip& clip) {
    std::vector<core::Clip*> clips{&clip};
    for (const auto& child : clip.children)
        std::ranges::copy(subtree(*child), back_inserter(clips));
    return clips;
}

std::vector<int> imagesOf(core::Clip& clip) {
    std::vector<int> images;
    for (const core::Clip* part : Rig::subtree(clip)) {
        if (part->graphics) images.push_back(part->graphics->index);
    }
    return images;
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, InEveryLayout,
    ::testing::Values(platform::HeadlessConfig{.screen = UPRIGHT},
                      platform::HeadlessConfig{.screen = {1200, 600}, .device = true},
                      platform::HeadlessConfig{.screen = {480, 850}, .device = true, .gpu = false}),
    [](const auto& info) {
        // Test names may hold only letters and digits here, hence the form "640x960".
        const platform::Size screen = info.param.screen;
        return std::to_string(screen.width) + "x" + std::to_string(screen.height);
    });

}  // namespace launcher::testing
