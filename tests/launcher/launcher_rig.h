#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher_boot.h"
#include "launcher/launcher_module.h"
#include "platform/headless/headless_device.h"

namespace launcher::testing {

using Texts = std::vector<std::string>;
/// What a host answers, by the question's last words: "LEVEL" for "LAUNCHER_SEND_LEVEL".
using Answers = std::map<std::string, std::string>;

inline constexpr int FADE_TICKS = 8;
inline constexpr platform::Size UPRIGHT{640, 960};

struct Scenario {
    platform::HeadlessConfig device{.screen = UPRIGHT};
    Answers answers = {};
    Settings settings = {};
};

/// The start screen on a headless device, under a host that answers from a table.
class Rig {
public:
    /// Returns when the cover has faded away.
    explicit Rig(const Scenario& scenario = {});

    /// Returns when the start screen exists, before its first tick.
    void load();
    /// As the host does: the event, the unload, and a sweep of the stage.
    void unload();
    bool isLoaded() const { return !boot_.expired(); }

    LauncherModule& module() const { return launcherOf(*boot_.lock()->booted()); }

    /// The clips of a class, from the bottom up.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (core::Clip* clip : subtree(*module().stage.root)) {
            if (auto* typed = dynamic_cast<T*>(clip)) found.push_back(typed);
        }
        return found;
    }
    /// The topmost clip of a class. Throws when there is none.
    template <class T>
    T& the() const {
        const auto found = all<T>();
        return *found.at(found.size() - 1);
    }

    /// Where a point of a clip's own space lies on the screen.
    platform::Vec2 onScreen(core::Clip& clip, core::Point point) const;
    /// Taps the middle of a clip.
    void tap(core::Clip& clip);
    /// Taps the topmost clip of a class, and lets any slide or fade finish.
    template <class T>
    void tap() {
        tap(the<T>());
        device.frames(FADE_TICKS);
    }

    /// The texts of the messages of that name so far.
    Texts sent(std::string_view name) const;
    /// The names of the messages that the start screen has sent so far, less "LAUNCHER_".
    Texts requests() const;
    int timesPlayed(platform::Bytes sound);

    /// A clip and all below it, in drawing order.
    static std::vector<core::Clip*> subtree(core::Clip& clip);

    platform::HeadlessDevice device;
    Answers answers;

private:
    void answer(std::string_view name, const std::string& data);

    Settings settings_;
    platform::Subscription hosting_;
    std::shared_ptr<platform::Loader> loader_;
    std::weak_ptr<LauncherBoot> boot_;
};

/// The image indexes that a clip shows, in drawing order.
std::vector<int> imagesOf(core::Clip& clip);

/// The ways in which the start screen is shown: upright and turned, by mouse and by finger, with
/// and without the GPU.
class InEveryLayout : public ::testing::TestWithParam<platform::HeadlessConfig> {};

}  // namespace launcher::testing
