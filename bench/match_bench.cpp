/*
 * Plays whole hosted matches with random taps and reports the time of a tick, its ratio to the
 * time spent in the engine, and the largest number of batches seen. One benchmark iteration is one
 * match, from its construction until a Victory child appears. The sums run on over all matches and
 * are divided once at the end, so long matches weigh more than short ones.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/app/interface/victory.h"
#include "game/hosted_game.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Whole matches. A tick may cost at most twice the time that it spends inside Box2D, and a frame
/// at most 8 GPU batches.
void ticksOfAMatch(benchmark::State& state) {
    std::chrono::duration<double> inTicks{};
    std::chrono::duration<double> inEngine{};
    double ticks = 0;
    std::size_t mostBatches = 0;
    // Incremented before use, so the matches get the seeds 1, 2, 3 and so on, the same in each
    // run.
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game::HostedGame match(++seed, "PLAYER_VS_AI:0.5");
        // Read after the match is built, so that engine time spent on construction is left out, as
        // it is from inTicks.
        const auto engineAtStart = match.game().space->engineTime();
        for (; !match.game().findChild<game::Victory>(); ++ticks) {
            const auto start = Clock::now();
            match.tapAtRandom();
            match.device.frames();
            inTicks += Clock::now() - start;
            mostBatches = std::max(mostBatches, match.device.batchCount());
        }
        inEngine += match.game().space->engineTime() - engineAtStart;
    }
    state.counters["seconds_per_tick"] = inTicks.count() / ticks;
    state.counters["tick_to_engine"] = inTicks / inEngine;
    state.counters["most_batches"] = static_cast<double>(mostBatches);
}

BENCHMARK(ticksOfAMatch)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
