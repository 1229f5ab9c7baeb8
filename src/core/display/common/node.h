#pragma once

#include <string_view>
#include <vector>

#include "core/display/clip.h"
#include "core/display/common/event_params.h"
#include "core/events/keyboard_event.h"
#include "core/events/mouse_event.h"

namespace core {

/// A clip with behaviour. It sets itself up in `addToRoot`, after its children have, and loses all
/// its registrations in `removeFromRoot`. A removed node is finished: what is shown again is made
/// afresh. Overrides of the two call the base first.
class Node : public Clip {
public:
    /// Listens on `target` with `fn`, or else with this node's own handler for the type. Refused
    /// while the node has no root, and for a handler that is registered there already.
    bool addEvent(Clip& target, std::string_view type, const Handler& fn = {});
    /// Drops the oldest registration of `fn` for the type, or without `fn` all of the type.
    void removeEvent(std::string_view type, const Handler& fn = {});
    void clearEvents();

    /// Oldest first.
    std::vector<EventParams> events_listener;

protected:
    void construct() override;

    virtual void addToRoot(Event& event);
    virtual void removeFromRoot(Event& event);

    /// The handler of "update": once a tick.
    virtual void enterFrame(Event& /*event*/) {}
    virtual void mouseOut(MouseEvent& /*event*/) {}
    virtual void mouseOver(MouseEvent& /*event*/) {}
    virtual void keyDown(KeyboardEvent& /*event*/) {}
    virtual void keyUp(KeyboardEvent& /*event*/) {}
    virtual void mouseClick(MouseEvent& /*event*/) {}
    virtual void mouseDown(MouseEvent& /*event*/) {}
    virtual void mouseUp(MouseEvent& /*event*/) {}
    virtual void mouseWhell(MouseEvent& /*event*/) {}
    virtual void scrollingX(EventData& /*event*/) {}
    virtual void scrollingY(EventData& /*event*/) {}
    virtual void touchBegin(MouseEvent& /*event*/) {}
    virtual void touchEnd(MouseEvent& /*event*/) {}
    virtual void touchMove(MouseEvent& /*event*/) {}
    virtual void added(Event& /*event*/) {}
    virtual void removed(Event& /*event*/) {}
    virtual void resize(Event& /*event*/) {}
    virtual void translation(Event& /*event*/) {}
    virtual void activate(Event& /*event*/) {}
    virtual void deactivate(Event& /*event*/) {}

private:
    Handler defaultHandler(std::string_view type);
};

}  // namespace core
