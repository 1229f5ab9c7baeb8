#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <tuple>

#include "driver/app_driver.h"
#include "shell/profile.h"
#include "soak/soak.h"

namespace soak {
namespace {

using driver::AppDriver;
using driver::Opponent;
using ::testing::AnyOf;

constexpr int MATCHES_IN_A_SITTING = 5;
constexpr int LEVELS = 100;

/// One start of the app, at a level that the seed picks, with both kinds of match in turn.
void playSitting(std::uint64_t seed) {
    AppDriver app({.device = seed % 3 == 0, .seed = seed, .window = seed % 3 == 1});
    shell::Profile stored(app.device.runtime().stores());
    int level = static_cast<int>(seed * 37 % LEVELS) + 1;
    stored.setPlayerLevel(level);
    std::array<int, 2> wins{};

    for (int match = 0; match < MATCHES_IN_A_SITTING; ++match) {
        const bool againstComputer = (seed + match) % 2 == 0;
        app.device.clearRecords();
        app.startMatch(againstComputer ? Opponent::Computer : Opponent::Person);
        const int result = std::stoi(app.playToTheEnd());
        if (againstComputer) {
            EXPECT_THAT(result, AnyOf(2, 3));
            level = std::clamp(level + (result == 2 ? 1 : -2), 1, LEVELS);
        } else if (result != -1) {
            ++wins.at(result);
        }
        EXPECT_EQ(stored.getPlayerLevel(), level);
        EXPECT_EQ(app.lastMessage("LAUNCHER_SCORES"),
                  std::to_string(wins[0]) + '_' + std::to_string(wins[1]));
    }
}

class Matches : public Sharded {};
INSTANTIATE_TEST_SUITE_P(Soak, Matches, ::testing::Range(0, Sharded::SHARDS));

TEST_P(Matches, AllEndAndAreCounted) {
    forEachSeed(amount(40, 5'000) / MATCHES_IN_A_SITTING, playSitting);
}

double residentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Goes into a match, fires a volley and comes back. Returns the counts of all that could pile up.
auto roundTrip(AppDriver& app) {
    platform::HeadlessDevice& device = app.device;
    app.startMatch(Opponent::Person);
    for (int taps = 0; taps < 4; ++taps) {
        app.tap(app.spots().leftPad());
        app.tap(app.spots().rightPad());
    }
    device.textureCount();  // it counts only the pictures that it has seen
    app.leaveMatch();
    device.clearRecords();
    return std::tuple(device.textureCount(), device.runtime().audio().trackVolumes().size(),
                      device.timerCount(), device.listenerCount());
}

TEST(Soak, RoundTripsLeaveNothingBehind) {
    constexpr int WARM_UP_TRIPS = 10;
    AppDriver app;
    const auto counts = roundTrip(app);
    double memory = 0;
    for (int trip = 1; trip < amount(40, 1'000); ++trip) {
        if (trip == WARM_UP_TRIPS) memory = residentMebibytes();
        ASSERT_EQ(roundTrip(app), counts) << "on trip " << trip;
    }
    const double growth = residentMebibytes() - memory;
    std::cout << "Memory grew by " << growth << " MiB\n";
#ifndef __SANITIZE_ADDRESS__  // it holds freed memory back, and reports leaks by itself
    EXPECT_LT(growth, 5);
#endif
}

}  // namespace
}  // namespace soak
