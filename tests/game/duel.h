#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/app/interface/health.h"
#include "game/app/level/bonus.h"
#include "game/app/level/bonus_container.h"
#include "game/app/player/fighters.h"
#include "game/game_module.h"
#include "game/hosted_game.h"

namespace game {

inline constexpr const char* TWO_PLAYERS = "PLAYER_VS_PLAYER";
inline constexpr const char* AGAINST_COMPUTER = "PLAYER_VS_AI:0.5";

inline constexpr Vec2 LEFT_PAD{240, 320};
inline constexpr Vec2 RIGHT_PAD{720, 320};
/// On the centre line, higher than any arm reaches.
inline constexpr Vec2 SKY{480, 150};
/// From a ready tap to the end of its tick mark.
inline constexpr int CONFIRM_TICKS = 19;

/// The game under a scripted host, for tests that set a scene up by hand. A frame is one tick.
class Duel {
public:
    /// What the host answers, by the question's last word. It ignores the other questions.
    using Answers = std::map<std::string, std::string>;

    explicit Duel(const std::string& mode = TWO_PLAYERS,
                  const platform::HeadlessConfig& config = {})
        : Duel(Answers{{"MODE", mode}}, config) {}

    explicit Duel(Answers given, const platform::HeadlessConfig& config = {})
        : device(config), answers(std::move(given)) {
        answer("GAME_SEND_MODE", "MODE");
        answer("GAME_SEND_GET_MUSIC", "MUSIC");
        answer("GAME_SEND_GET_SOUND", "SOUND");
        device.advance(1000);  // no effect is played in the clock's first tenth of a second
        game_ = &startGame(device);
    }

    Game& game() { return *game_; }
    GameModule& module() { return GameModule::of(*game_); }
    Level& level() { return *game_->findChild<Level>(); }
    Player& left() { return *level().findChild<Player_1>(); }
    Player& right() { return *level().findChild<Player_2>(); }
    std::vector<Bullet*> bullets() { return level().findChildren<Bullet>(); }
    std::vector<Bonus*> bonuses() {
        return level().findChild<BonusContainer>()->findChildren<Bonus>();
    }

    void tick(int count = 1) { device.frames(count); }
    /// -1 if it does not come true within a minute.
    int ticksUntil(const std::function<bool()>& isDone) {
        for (int ticks = 0; ticks < 60 * Options::FRAME_RADE; ++ticks, tick()) {
            if (isDone()) return ticks;
        }
        return -1;
    }
    template <class Child>
    int ticksUntilShown() {
        return ticksUntil([this] { return game_->findChild<Child>() != nullptr; });
    }

    /// Takes this round's bonuses out of the way.
    void clearBonuses() {
        for (Bonus* bonus : bonuses()) {
            bonus->set_visible(false);
            bonus->body->set_position({480, 733});
        }
    }
    template <class Kind>
    Bonus& place(Vec2 position) {
        Bonus& bonus = *level().findChild<BonusContainer>()->findChild<Kind>();
        bonus.set_visible(true);
        bonus.body->set_position(position);
        return bonus;
    }

    /// A bullet of the left fighter, unless another owner is given.
    std::shared_ptr<Bullet> launch(Vec2 from, Vec2 velocity, Player* owner = nullptr) {
        auto bullet = level().make<Bullet>();
        bullet->set_x(from.x);
        bullet->set_y(from.y);
        bullet->impulse_start = velocity;
        bullet->player = owner ? owner : &left();
        level().addChild(bullet);
        return bullet;
    }

    /// The data of every message of this name so far.
    std::vector<std::string> sent(std::string_view name) const {
        std::vector<std::string> data;
        for (const auto& message : device.messages()) {
            if (message.name == name) data.push_back(message.data);
        }
        return data;
    }
    /// How often the sounds whose names start like this have been played.
    int heard(std::string_view prefix) {
        const core::SoundFiles& files = module().soundData.files;
        return std::ranges::count_if(device.sounds(), [&](const platform::PlayedSound& played) {
            const auto& table = played.isTrack ? files.background : files.sound;
            return table.searchKey(played.sound).value().starts_with(prefix);
        });
    }

    platform::HeadlessDevice device;
    Answers answers;

private:
    void answer(std::string_view request, const std::string& topic) {
        host_.push_back(device.stage().listen(request, [this, topic] {
            if (answers.contains(topic))
                device.stage().dispatch("GAME_GET_" + topic, answers[topic]);
        }));
    }

    std::vector<platform::Subscription> host_;
    Game* game_ = nullptr;
};

}  // namespace game
