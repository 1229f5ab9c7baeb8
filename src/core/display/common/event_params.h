#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/display/clip.h"

namespace core {

/// One of a node's registrations. It listens from its creation.
class EventParams {
public:
    EventParams(std::string_view type, Clip& parent, Handler fun);

    void add_event();
    void removeEvent();

    std::string type;
    /// The clip listened on.
    std::weak_ptr<Clip> parent;
    Handler fun;
    bool acting = false;

private:
    /// Null once the clip that held the listener is gone.
    EventDispatcher* dispatcher() const;

    EventDispatcher* global_;
};

}  // namespace core
