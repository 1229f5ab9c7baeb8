#pragma once

#include <memory>

#include "core/module.h"
#include "platform/display/container.h"

namespace core {

/// The base of a module's entry object. It owns the module, which it makes and starts as soon as it
/// is on a stage that has a size.
class Boot : public platform::Container {
public:
    explicit Boot(platform::Runtime& runtime);

    /// Null until the module has booted.
    Module* booted() const { return module_.get(); }

private:
    virtual std::unique_ptr<Module> createModule(platform::Runtime& runtime) = 0;
    void bootWhenReady();

    platform::Runtime& runtime_;
    std::unique_ptr<Module> module_;
    platform::Subscription arrival_;
    platform::Subscription retry_;
};

}  // namespace core
