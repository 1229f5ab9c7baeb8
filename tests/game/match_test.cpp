#include <gtest/gtest.h>

#include <string>

#include "core/boot.h"
#include "game/app/game.h"
#include "game/app/interface/victory.h"
#include "game/app/level/bullet.h"
#include "game/app/level/level.h"
#include "game/app/player/player.h"
#include "game/game_boot.h"
#include "game/game_module.h"
#include "platform/headless/headless_device.h"
#include "platform/random.h"

namespace game {
namespace {

bool isInArena(Vec2 point) {
    return point.x > 0 && point.x < 960 && point.y > 0 && point.y < 640;
}

struct Outcome {
    std::string code;
    int ticks = 0;
    int rounds = 0;
    int roundsWithHit = 0;
    bool operator==(const Outcome&) const = default;
};

/// A match played through random taps, which checks on its way what must always hold.
class Match {
public:
    Match(std::uint64_t seed, const std::string& mode) : device_({.seed = seed}), taps_(~seed) {
        host_ = device_.stage().listen(Api::EVENT_GAME_SEND_MODE, [this, mode] {
            device_.stage().dispatch(Api::EVENT_GAME_GET_MODE, mode);
        });
        const auto boot = std::dynamic_pointer_cast<core::Boot>(moduleBytes()(device_.runtime()));
        device_.stage().addChild(boot);
        while (!boot->booted() || !boot->booted()->stage.root) device_.frames();
        game_ = boot->booted()->stage.root->findChild<Game>();
    }

    /// The code stays empty if the match does not end within an hour.
    Outcome play() {
        while (!game_->findChild<Victory>()) {
            if (++outcome_.ticks > 30 * 3600) return outcome_;
            tick();
        }
        device_.tap({480, 320});
        outcome_.code = device_.messages().back().data;
        return outcome_;
    }

private:
    void tick() {
        const auto level = game_->findChild<Level>()->shared_from_this();
        for (const double x : {240, 720}) {
            if (taps_.next() < 1.0 / 30) device_.tap({x, 320});
        }
        device_.frames();
        for (const Bullet* bullet : level->findChildren<Bullet>()) {
            EXPECT_TRUE(isInArena(bullet->body->position()));
        }
        if (!level->root || game_->findChild<Victory>()) endRound(*level);
    }

    void endRound(const core::Clip& level) {
        bool hit = false;
        for (const Player* fighter : level.findChildren<Player>()) {
            hit = hit || fighter->head->body->motion() == Physics::DYNAMIC;
            for (const Part* part : fighter->findChildren<Part>()) {
                EXPECT_TRUE(isInArena(part->body->position()));
            }
        }
        ++outcome_.rounds;
        outcome_.roundsWithHit += hit ? 1 : 0;
        if (!level.root) expectOnlyTheNewRound();
    }

    void expectOnlyTheNewRound() const {
        EXPECT_EQ(game_->space->bodies().size(), 8 + 2 * 14 + 11);  // walls, fighters, bonuses
        EXPECT_EQ(game_->space->jointCount(), 2 * 3);               // the gun arms' welds
    }

    platform::HeadlessDevice device_;
    platform::Random taps_;
    platform::Subscription host_;
    Game* game_ = nullptr;
    Outcome outcome_;
};

class Matches : public testing::TestWithParam<const char*> {};

TEST_P(Matches, EndWithEverythingInsideTheArena) {
    constexpr int COUNT = 30;
    int rounds = 0;
    int roundsWithHit = 0;
    std::string codes;
    for (int seed = 1; seed <= COUNT; ++seed) {
        SCOPED_TRACE(seed);
        const Outcome outcome = Match(seed, GetParam()).play();
        ASSERT_NE(outcome.code, "");
        rounds += outcome.rounds;
        roundsWithHit += outcome.roundsWithHit;
        codes += outcome.code + ' ';
    }
    RecordProperty("rounds", rounds);
    RecordProperty("roundsWithHit", roundsWithHit);
    RecordProperty("codes", codes);
}

// The last mode names no strength.
INSTANTIATE_TEST_SUITE_P(Modes, Matches,
                         testing::Values("PLAYER_VS_PLAYER", "PLAYER_VS_AI:0", "PLAYER_VS_AI:0.5",
                                         "PLAYER_VS_AI:1", "PLAYER_VS_AI"));

TEST(Replay, TheSameSeedAndTapsGiveTheSameMatch) {
    const auto play = [](int seed) { return Match(seed, "PLAYER_VS_AI:0.5").play(); };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

}  // namespace
}  // namespace game
