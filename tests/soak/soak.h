#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

/// Long runs of the whole app. They take a short form unless SOAK=full is set, as `make soak` does.
/// A failure prints its seed, and SEED=<seed> runs that one alone.
namespace soak {

inline int amount(int shortForm, int fullForm) {
    const char* form = std::getenv("SOAK");
    return form && std::string(form) == "full" ? fullForm : shortForm;
}

/// A test that is split up, so that CTest spreads it over the cores.
class Sharded : public ::testing::TestWithParam<int> {
public:
    static constexpr int SHARDS = 8;

protected:
    /// Runs this shard's share of the seeds from 0 to `count` - 1, up to the first failure.
    static void forEachSeed(int count, const std::function<void(std::uint64_t seed)>& run) {
        const char* chosen = std::getenv("SEED");
        const int first = chosen ? std::stoi(chosen) : 0;
        const int end = chosen ? first + 1 : count;
        for (int seed = first + GetParam(); seed < end && !HasFailure(); seed += SHARDS) {
            SCOPED_TRACE("SEED=" + std::to_string(seed));
            EXPECT_NO_THROW(run(seed));
        }
    }
};

}  // namespace soak
