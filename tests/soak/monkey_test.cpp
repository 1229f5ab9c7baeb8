#include <initializer_list>

#include "assets/embedded.h"
#include "driver/app_driver.h"
#include "soak/soak.h"
#include "support/network_wait.h"

namespace soak {
namespace {

using driver::Spots;
using platform::Vec2;

constexpr int EVENTS_IN_A_SITTING = 2'500;
constexpr platform::Size USUAL_SCREEN{960, 640};
constexpr platform::Size UPRIGHT_SCREEN{640, 960};
constexpr int FINGERS = 4;

/// Serves a catalogue with one good picture and one missing, and holds all answers back.
app::Settings settingsFor(support::LoopbackServer& server, bool withAdvert) {
    const std::string picture = server.serve("/picture", assets::shell::advert_close());
    const std::string catalogue = server.serve(
        "/api.php", R"({"games":[{"name":"brindleDuel","link":"https://duel.example/"},)"
                    R"({"link":"https://other.example/","image":")" +
                        picture + R"("},{"image":")" + server.url("/missing") + R"("}]})");
    server.hold();
    return {.launcher = {catalogue, "https://social.example/"}, .adId = withAdvert ? picture : ""};
}

/// Does to the app whatever a person, a window manager, a network or a clock could. Downloads
/// arrive only when it says so, which keeps a run repeatable.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : random_(seed),
          app_({.screen = USUAL_SCREEN, .device = oneIn(2), .seed = seed, .window = oneIn(2)},
               settingsFor(server_, oneIn(2))) {}

    void act() {
        // clang-format off
        switch (below(20)) {
            case 0:  return device_.press(somewhere());
            case 1:  return device_.movePointer(somewhere());
            case 2:  return device_.release(somewhere());
            case 3:  return device_.touchBegin(below(FINGERS), somewhere());
            case 4:  return device_.touchMove(below(FINGERS), somewhere());
            case 5:  return device_.touchEnd(below(FINGERS), somewhere());
            case 6:  return device_.advance(random_.next() * 2);
            case 7:  return doSomethingRare();
            case 8: case 9: case 10: case 11: case 12:
                     return device_.tap(somewhere());
            default: return device_.frames(1 + below(8));
        }
        // clang-format on
    }

    /// Lets go of everything, finds the way back to the start screen and plays a whole match.
    void playOn() {
        device_.release({});
        for (int finger = 0; finger < FINGERS; ++finger) device_.touchEnd(finger, {});
        device_.setFocus(true);
        device_.frameAfter(LONG_STALL);  // every download still under way gives up
        device_.frames(SETTLING_FRAMES);
        reachAMatch();
        for (int tries = 0; tries < 2 && app_.isInMatch(); ++tries) {  // the menu may be up already
            app_.pressEscape();
            app_.tap(app_.spots().menuExit());
        }
        ASSERT_FALSE(app_.isInMatch());
        reachAMatch();
        app_.playToTheEnd();
    }

private:
    static constexpr double LONG_STALL = 20'000;
    static constexpr int SETTLING_FRAMES = 60;

    int below(int limit) { return static_cast<int>(random_.next() * limit); }
    bool oneIn(int chances) { return below(chances) == 0; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

    /// Mostly on a control, or blind taps would seldom get past the start screen.
    Vec2 somewhere() {
        if (oneIn(2)) {
            const auto spot = oneOf({&Spots::play, &Spots::onePlayer, &Spots::twoPlayers,
                                     &Spots::playOnline, &Spots::closeDialog, &Spots::rate,
                                     &Spots::musicSwitch, &Spots::closeAdvert, &Spots::menuContinue,
                                     &Spots::menuExit, &Spots::menuMusic, &Spots::menuSound});
            return (app_.spots().*spot)();
        }
        const platform::Size screen = device_.runtime().screen();
        const auto across = [this](int side) { return (random_.next() * 1.2 - 0.1) * side; };
        return {across(screen.width), across(screen.height)};
    }

    void doSomethingRare() {
        const auto side = [this] { return oneOf({1, 2, 37, 640, 960, 1 + below(3000)}); };
        // clang-format off
        switch (below(12)) {
            case 0:  return device_.pressKey(oneOf({platform::KEY_ESCAPE, platform::KEY_MENU}));
            case 1:  return device_.keyDown(below(128));
            case 2:  return device_.keyUp(below(128));
            case 3:  return device_.wheel(below(7) - 3);
            case 4:  return device_.resize({side(), side()});
            case 5:  return device_.resize(USUAL_SCREEN);
            case 6:  return device_.frameAfter(random_.next() * LONG_STALL);
            case 7:  return deliverDownloads();
            case 8:  return oneIn(30) ? device_.loseGpu() : void(device_.batchCount());
            default: return device_.setFocus(!oneIn(5));
        }
        // clang-format on
    }

    void deliverDownloads() {
        server_.release();
        ASSERT_TRUE(support::finishDownloads(device_.runtime()));
        server_.hold();
    }

    /// From any screen. The taps that do not apply there land on nothing. The start screen keeps
    /// the layout that it was loaded with, so both are tried.
    void reachAMatch() {
        for (int tries = 0; tries < 4; ++tries) {
            device_.resize(tries % 2 == 0 ? USUAL_SCREEN : UPRIGHT_SCREEN);
            for (const auto spot :
                 {&Spots::closeDialog, &Spots::closeDialog, &Spots::play, &Spots::twoPlayers}) {
                if (!app_.isInMatch()) app_.tap((app_.spots().*spot)());
            }
            deliverDownloads();
            device_.frames(SETTLING_FRAMES);
            if (app_.isAdvertShown()) app_.tap(app_.spots().closeAdvert());
        }
        app_.awaitMatch();
    }

    platform::Random random_;
    support::LoopbackServer server_;
    driver::AppDriver app_;
    platform::HeadlessDevice& device_ = app_.device;
};

class RandomEvents : public Sharded {};
INSTANTIATE_TEST_SUITE_P(Soak, RandomEvents, ::testing::Range(0, Sharded::SHARDS));

TEST_P(RandomEvents, LeaveAnAppThatCanBePlayedOn) {
    forEachSeed(amount(20'000, 1'000'000) / EVENTS_IN_A_SITTING, [](std::uint64_t seed) {
        // A sanitizer's report ends the process before the test could say which seed it was.
        std::cout << "SEED=" << seed << std::endl;
        Monkey monkey(seed);
        for (int event = 0; event < EVENTS_IN_A_SITTING; ++event) monkey.act();
        monkey.playOn();
    });
}

}  // namespace
}  // namespace soak
