#pragma once

#include <concepts>

#include "core/display/common/node.h"
#include "core/module.h"

namespace core {

/// The top of a module's clip tree, built on the module's own `BaseRoot`. Making it hands it to
/// the stage, builds the first scene and runs every node's `addToRoot`.
template <std::derived_from<Node> BaseRoot>
class Root final : public BaseRoot {
public:
    using Description = void (*)(Clip&);

    explicit Root(Description S_Model) : model_(S_Model) {}

private:
    void describe() override { model_(*this); }

    void construct() override {
        // The stage has its root first, so that the clips of the scene can reach it as they are
        // made.
        this->module().stage.root = this->shared_from_this();
        this->module().stage.addToStage();
        this->name = "root";
        BaseRoot::construct();
        this->set_root(this);
    }

    Description model_;
};

}  // namespace core
