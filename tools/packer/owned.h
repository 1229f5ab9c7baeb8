#pragma once

#include <memory>

namespace packer {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Sole ownership of a C library's object, given the function that releases it.
template <typename Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

}  // namespace packer
