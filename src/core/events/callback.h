#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/handler.h"
#include "core/types/object.h"

namespace core {

/// Lists of handlers by event type, without a dispatcher's propagation or deferred removal.
class Callback {
public:
    void addCallback(std::string_view type, const Handler& fn);
    void removeCallback(std::string_view type, const Handler& fn);
    void invoke(Event& event);
    void clear() { types.clear(); }

    /// Calls `fn` with up to six arguments, and does nothing for more.
    template <class Function, class... Args>
    static void runFunction(Function&& fn, Args&&... args) {
        if constexpr (sizeof...(Args) <= MAX_ARGUMENTS) fn(std::forward<Args>(args)...);
    }

private:
    static constexpr std::size_t MAX_ARGUMENTS = 6;

    Object<std::string, std::vector<Handler>> types;
};

}  // namespace core
