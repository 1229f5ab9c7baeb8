/*
 * Plays whole matches on a hosted game and checks its physics tick by tick. For each seed,
 * playMatches runs a new Referee, and all of them add to one Tally, whose limits are checked once
 * at the end. The order within a tick matters: reaches and bullet positions are recorded, one
 * frame runs, and then flights, fighters and a possible end of round are compared with those
 * records. The other tests compare two guns, two runs of a seed, or a fallen fighter with the
 * arena.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/app/interface/victory.h"
#include "game/app/level/bonus.h"
#include "game/app/level/bullet.h"
#include "game/hosted_game.h"

namespace game {
namespace {

using physics::between;
using physics::length;

constexpr int TICKS_PER_SECOND = 30;

// The comparisons are strict, so a point on the edge is outside. So is a NaN coordinate, which
// makes a simulation that blew up fail here.
bool isInArena(Vec2 point) {
    return point.x > 0 && point.x < 960 && point.y > 0 && point.y < 640;
}

Vec2 muzzleOf(const Player& fighter) {
    return toVec2(fighter.brush_right->dot_sight_0());
}

// Turning the arm about this body leaves the length unchanged, so a change within a round measures
// how far the gun has drifted.
double reachOf(const Player& fighter) {
    return length(between(fighter.box_rotation->body->position(), muzzleOf(fighter)));
}

double widestJointGap(const Player& fighter) {
    double widest = 0;
    for (const auto& joint : fighter.array_pivot_joint) widest = std::max(widest, joint.gap());
    return widest;
}

/// What some matches came to.
struct Tally {
    std::map<std::string, int> results;
    int ticks = 0;
    int rounds = 0;
    int roundsWithHit = 0;
    double muzzleOffCircle = 0;
    double gapAfterOneHit = 0;
    // Compares the doubles exactly, so a replay must repeat the simulation itself and not merely
    // reach the same result.
    bool operator==(const Tally&) const = default;
};

/// Plays a match through random taps, and checks on its way what must always hold.
class Referee {
public:
    Referee(std::uint64_t seed, const std::string& mode, Tally& tally)
        : match_(seed, mode), tally_(tally) {}

    void play() {
        constexpr int HOUR = 3600 * TICKS_PER_SECOND;
        for (int ticks = 0; !match_.game().findChild<Victory>(); ++ticks, ++tally_.ticks) {
            // 108,000 ticks. A failed ASSERT leaves only play(), and the loop in playMatches then
            // stops because it asks HasFailure().
            ASSERT_LT(ticks, HOUR) << "the match does not end";
            tick();
            // A failed EXPECT does not return by itself. Without this, one fault would be reported
            // again on each later tick.
            if (testing::Test::HasFailure()) return;
        }
        // The result is the data of the last message after this tap, so nothing may be sent behind
        // it.
        match_.device.tap({480, 320});
        ++tally_.results[match_.device.messages().back().data];
    }

private:
    /// A bullet before a step, and what lies in wait for it.
    struct Flight {
        // Shared ownership keeps a bullet readable when the step takes it off the level.
        std::shared_ptr<core::Clip> bullet;
        Vec2 from;
        int touches;
    };

    void tick() {
        // The step may replace the level with the next round. This reference keeps the old one
        // alive for the checks below.
        const auto level = match_.level().shared_from_this();
        for (const Player* fighter : level->findChildren<Player>()) {
            // try_emplace keeps the first value, so later ticks do not overwrite the reach from
            // the start of the round.
            reaches_.try_emplace(fighter, reachOf(*fighter));
        }
        match_.tapAtRandom();
        std::vector<Flight> flights;
        for (Bullet* bullet : level->findChildren<Bullet>()) {
            flights.push_back(
                {bullet->shared_from_this(), bullet->body->position(), bullet->cur_touch});
        }

        match_.device.frames();
        for (const Flight& flight : flights) checkFlight(flight);
        for (const Player* fighter : level->findChildren<Player>()) measure(*fighter);
        // A level without a root has left the stage for a new round. After the last round, the
        // Victory clip marks the end instead.
        if (!level->root || match_.game().findChild<Victory>()) endRound(*level);
    }

    /// A bullet that met no wall and is not spent flew straight. A ray retraces its way.
    void checkFlight(const Flight& flight) {
        const auto& bullet = dynamic_cast<const Bullet&>(*flight.bullet);
        EXPECT_TRUE(isInArena(bullet.body->position()));
        // A changed touch count means that the path was bent, and the straight line below would
        // not be the bullet's way.
        if (!bullet.root || bullet.cur_touch != flight.touches) return;

        const Vec2 way = between(flight.from, bullet.body->position());
        const physics::Filter anything{Group::ALL, Group::ALL};
        for (const auto* body :
             match_.game().space->rayCast({flight.from, way, length(way)}, anything)) {
            if (const auto* bonus = dynamic_cast<const Bonus*>(body->owner())) {
                EXPECT_TRUE(bonus->action) << "a bullet passed through a bonus";
            } else if (const auto* part = dynamic_cast<const Part*>(body->owner())) {
                // One that is falling may have moved into the way behind the bullet.
                EXPECT_TRUE(part->fighter() == bullet.player || body->motion() == Physics::DYNAMIC)
                    << "a bullet passed through a fighter";
            }
        }
    }

    // Takes one of two measurements: the gun's drift while the fighter is unhurt, or the joint
    // gaps after a single hit. A fighter with more joints than one hit adds is left out. The
    // lookup with at() relies on tick() having recorded the fighter before the step.
    void measure(const Player& fighter) {
        constexpr std::size_t JOINTS_OF_ONE_HIT = 12;
        if (!fighter.i_shot) {
            const double off = std::abs(reachOf(fighter) - reaches_.at(&fighter));
            tally_.muzzleOffCircle = std::max(tally_.muzzleOffCircle, off);
        } else if (fighter.array_pivot_joint.size() == JOINTS_OF_ONE_HIT) {
            tally_.gapAfterOneHit = std::max(tally_.gapAfterOneHit, widestJointGap(fighter));
        }
    }

    void endRound(const core::Clip& level) {
        bool hit = false;
        for (const Player* fighter : level.findChildren<Player>()) {
            hit = hit || fighter->head->body->motion() == Physics::DYNAMIC;
            for (const Part* part : fighter->findChildren<Part>()) {
                EXPECT_TRUE(isInArena(part->body->position()));
            }
        }
        ++tally_.rounds;
        tally_.roundsWithHit += hit ? 1 : 0;
        // The keys are bare pointers. A fighter of the next round may get an old address, and
        // try_emplace would then keep the old reach.
        reaches_.clear();
        // When the match ends in a Victory the old level may still be in place, so the counts hold
        // only once it has gone.
        if (!level.root) expectOnlyTheNewRound();
    }

    void expectOnlyTheNewRound() {
        const physics::World& space = *match_.game().space;
        // 47 bodies and 6 joints. Anything left over from the round before would raise these
        // counts.
        EXPECT_EQ(space.bodies().size(), 8 + 2 * 14 + 11);  // walls, fighters, bonuses
        EXPECT_EQ(space.jointCount(), 2 * 3);               // the gun arms' welds
    }

    HostedGame match_;
    Tally& tally_;
    /// From each shoulder to its muzzle, at the start of the round.
    std::map<const Player*, double> reaches_;
};

// Stops at the first seed that fails, which the trace names. The two limits apply to the worst
// value over all the matches played.
Tally playMatches(const std::string& mode, int count, int firstSeed = 1) {
    Tally tally;
    for (int seed = firstSeed; seed < firstSeed + count && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Referee(seed, mode, tally).play();
    }
    EXPECT_LE(tally.muzzleOffCircle, 3);
    EXPECT_LE(tally.gapAfterOneHit, 15);
    std::cout << mode << ": " << tally.rounds << " rounds, " << tally.roundsWithHit
              << " with a hit; muzzle " << tally.muzzleOffCircle << " px off, joints "
              << tally.gapAfterOneHit << " px open; results "
              << testing::PrintToString(tally.results) << '\n';
    return tally;
}

class AgainstTheComputer : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Strength, AgainstTheComputer, testing::Values("0", "0.5", "1", "none"));

TEST_P(AgainstTheComputer, MatchesKeepTheRulesAndEnd) {
    constexpr int MATCHES = 50;
    Tally tally = playMatches(std::string("PLAYER_VS_AI:") + GetParam(), MATCHES);
    // A missing key reads as 0, so this also fails when a match ends with any other result.
    EXPECT_EQ(tally.results["2"] + tally.results["3"], MATCHES);
}

TEST(TwoPlayers, MatchesKeepTheRulesAndFavourNeitherSide) {
    Tally tally = playMatches("PLAYER_VS_PLAYER", 200);
    const int left = tally.results["0"];
    const int right = tally.results["1"];
    // With even chances, the difference over n matches has a standard deviation of sqrt(n). For
    // 200 matches the limit is about 42.4: 121 to 79 passes, 122 to 78 fails.
    EXPECT_LT(std::abs(left - right), 3 * std::sqrt(left + right)) << "three standard deviations";
}

TEST(TwoPlayers, TheGunsMirrorEachOther) {
    HostedGame match(1, "PLAYER_VS_PLAYER");
    const auto fighters = match.level().findChildren<Player>();
    for (int tick = 0; tick < 10 * TICKS_PER_SECOND; ++tick) {
        match.device.frames();
        const Vec2 right = muzzleOf(*fighters[0]);
        // Mirroring about the middle of the arena turns an x of 700 into 260. Half a pixel of
        // difference is allowed.
        ASSERT_LT(length(between({960 - right.x, right.y}, muzzleOf(*fighters[1]))), 0.5);
    }
}

TEST(Replay, TheSameSeedAndTapsGiveTheSameMatch) {
    const auto play = [](int seed) { return playMatches("PLAYER_VS_AI:0.5", 1, seed); };
    EXPECT_EQ(play(7), play(7));
    // Shows that the seed has an effect. Otherwise the line above could pass with the seed
    // ignored.
    EXPECT_NE(play(7), play(8));
}

/// The parameter is the number of hits. Each adds a set of joints, and two explosions make 14.
class RagDoll : public testing::TestWithParam<int> {
protected:
    static void riddle(HostedGame& match, Player& fighter, platform::Random& random) {
        const auto parts = fighter.findChildren<Part>();
        const auto below = [&](std::size_t limit) {
            // Cutting off the fraction turns a number from 0 up to but not including 1 into 0 to
            // limit - 1, a valid index into parts.
            return static_cast<int>(random.next() * limit);
        };
        fighter.shot();
        for (int hit = 0; hit < GetParam(); ++hit) {
            Part& part = *parts[below(parts.size())];
            part.bulletCollision({part.x, part.y}, physics::turned({1, 0}, below(360)), 0);
            // Waits 0 to 5 frames, so hits can come in quick succession or while the body is
            // already falling.
            match.device.frames(below(6));
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Hits, RagDoll, testing::Values(1, 2, 6, 14));

TEST_P(RagDoll, ComesToRestInTheArena) {
    for (int seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HostedGame match(seed, "PLAYER_VS_PLAYER");
        platform::Random random(seed);
        // Even seeds hit the first fighter and odd seeds the second, so both sides are covered.
        Player& fighter = *match.level().findChildren<Player>()[seed % 2];
        riddle(match, fighter, random);

        match.device.frames(15 * TICKS_PER_SECOND);
        double fastest = 0;
        for (const Part* part : fighter.findChildren<Part>()) {
            ASSERT_TRUE(isInArena(part->body->position()));
            fastest = std::max(fastest, length(part->body->velocity()));
        }
        EXPECT_LT(fastest, 2) << "pixels a second";
    }
}

}  // namespace
}  // namespace game
