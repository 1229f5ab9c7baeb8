#include <benchmark/benchmark.h>

#include "core/display/sprite.h"
#include "core/test_module.h"

namespace {

using core::testing::Rig;

class Drifter final : public core::Node {
    void addToRoot(core::Event& event) override {
        Node::addToRoot(event);
        addChild(make<core::Sprite>(core::testing::RED_10x10));
        addEvent(*this, core::Event::UPDATE);
    }
    void enterFrame(core::Event& /*event*/) override {
        set_x(x + 1);
        set_rotation(rotation + 1);
    }
};

/// A tick in which every clip moves. The cost per clip must not grow with their number.
void tickOfMovingClips(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < state.range(); ++i) rig.add<Drifter>(rig.root());
    for ([[maybe_unused]] auto tick : state) rig.device.frames();
    state.counters["per_clip"] = {
        static_cast<double>(state.range()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(tickOfMovingClips)->Arg(100)->Arg(1'000)->Arg(10'000);

}  // namespace
