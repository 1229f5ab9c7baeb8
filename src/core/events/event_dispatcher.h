#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event.h"
#include "core/events/handler.h"
#include "core/types/object.h"

namespace core {

/// Calls handlers by event type, in the order in which they were added. A handler added during a
/// dispatch runs from the next one on; one removed during it is not called again.
class EventDispatcher {
public:
    enum Mode {
        INVOKE_TYPE_ONLY,  ///< this dispatcher alone
        INVOKE_TYPE_UP,    ///< the clip's whole subtree, children before parents
        INVOKE_TYPE_DOWN,  ///< from the root down to the clip
    };

    /// Without a clip the dispatcher is a global one, for which all modes are the same.
    explicit EventDispatcher(Clip* parent = nullptr) : parent(parent) {}

    void addEventListener(std::string_view type, const Handler& fn);
    void removeEventListener(std::string_view type, const Handler& fn);
    void invoke(Event& event, Mode mode = INVOKE_TYPE_ONLY);
    void invoke(Event&& event, Mode mode = INVOKE_TYPE_ONLY) { invoke(event, mode); }

    int getCount(std::string_view type) const;
    /// Whether one of the types has had a listener since it was last cleared.
    bool isEvents(std::initializer_list<std::string_view> wanted) const;
    void clearEvent(std::string_view type);
    void clear();

    /// A disabled type is neither handled here nor passed on from here.
    void addEventDisable(std::string_view type);
    void removeEventDisable(std::string_view type);
    bool isEventDisable(std::string_view type) const;

    Clip* const parent;

private:
    using Handlers = std::vector<Handler>;

    struct Removal {
        std::string type;
        Handler fn;
    };

    /// A type under dispatch, until the dispatch returns or a handler's exception ends it. The
    /// outermost one carries out the removals that waited for it.
    class Dispatch {
    public:
        Dispatch(EventDispatcher& events, std::string_view type);
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch();

    private:
        EventDispatcher& events_;
    };

    std::shared_ptr<Handlers> handlersOf(std::string_view type) const;
    void propagate(Event& event, Mode mode);
    void callHandlers(Event& event);
    bool isRemovalPending(std::string_view type, const Handler& fn) const;
    void removeNow(std::string_view type, const Handler& fn);

    /// The lists are shared so that a dispatch keeps its own while handlers change the map.
    Object<std::string, std::shared_ptr<Handlers>> types;
    std::vector<Removal> remove_obj;
    /// The types being dispatched, outermost first: a handler may dispatch again.
    std::vector<std::string> current_events;
    std::vector<std::string> disabled_events;
};

}  // namespace core
