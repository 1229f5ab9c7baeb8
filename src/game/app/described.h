#pragma once

#include "game/config/structure.h"

namespace game {

/// A scene class that adds nothing to its base but a description.
template <class Base, Structure::Builder& builder>
class Described : public Base {
public:
    using Base::Base;

protected:
    void describe() override { builder(*this); }
};

}  // namespace game
