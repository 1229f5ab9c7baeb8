#pragma once

#include "core/display/clip.h"

namespace core {

/// A clip that shows one image of the module, with its top-left corner at the origin.
class Sprite : public Clip {
public:
    explicit Sprite(int index) : index_(index) {}

protected:
    void construct() override;

private:
    int index_;
};

}  // namespace core
