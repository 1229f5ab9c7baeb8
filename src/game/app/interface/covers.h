#pragma once

#include <functional>
#include <utility>

#include "core/display/common/node.h"
#include "game/app/described.h"
#include "game/app/interface/play_to_end.h"

namespace game {

/// A fade over the whole window, which calls `fun` when it is over. Taps pass through it.
class Cover : public core::Node {
public:
    explicit Cover(std::function<void()> fun) : fun(std::move(fun)) {}

private:
    void addToRoot(core::Event& event) override {
        Node::addToRoot(event);
        playToEnd(*this, [this] {
            delete_this();
            if (fun) fun();
        });
    }
    virtual void delete_this() = 0;

    std::function<void()> fun;
};

/// Turns opaque, and stays.
class AnimHide final : public Described<Cover, Structure::S_AnimHide> {
public:
    using Described::Described;

private:
    void delete_this() override { stop(); }
};

/// Turns clear, and leaves.
class AnimShow final : public Described<Cover, Structure::S_AnimShow> {
public:
    using Described::Described;

private:
    void delete_this() override { remove(); }
};

}  // namespace game
