#pragma once

#include <functional>
#include <string>

#include "platform/signal.h"

namespace core {

class Module;

/// One HTTP GET of a text, started at once. One of the callbacks is called later, unless the object
/// has been destroyed; either may destroy it.
class AjaxObject {
public:
    using Callback = std::function<void(const std::string&)>;

    /// `text` is not sent. `on_error` gets the empty text, and may be null.
    AjaxObject(Module& owner, const std::string& url, const std::string& text, Callback on_complete,
               Callback on_error);

    /// How many requests the module has started.
    static int count(const Module& owner);

private:
    platform::Subscription loader;
};

}  // namespace core
