#pragma once

#include "core/display/common/node.h"
#include "game/app/described.h"

namespace game {

/// An unseen child whose size and place give its parent's body a shape.
template <class Base, Structure::Builder& builder>
class Marker final : public Described<Base, builder> {
    void construct() override {
        Base::construct();
        this->set_visible(false);
    }
};

using Box = Marker<core::Node, Structure::S_Box>;
using Circle = Marker<core::Clip, Structure::S_Circle>;

/// A named point: a joint's anchor or a gun sight.
class Dot final : public core::Node {};

}  // namespace game
