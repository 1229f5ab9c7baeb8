/*
 * Runs handlers straight from a list per event type, where a removal takes effect at once, even in
 * the middle of an invoke.
 */
#include "core/events/callback.h"

#include "core/utils/array_utils.h"

namespace core {

void Callback::addCallback(std::string_view type, const Handler& fn) {
    if (!types.find(type)) types.set(std::string(type), {});
    ArrayUtils::addToArray(*types.find(type), fn);
}

void Callback::removeCallback(std::string_view type, const Handler& fn) {
    if (auto* handlers = types.find(type)) std::erase(*handlers, fn);
}

void Callback::invoke(Event& event) {
    const auto* handlers = types.find(event.type);
    // Fixed before the loop, so that handlers added meanwhile cannot lengthen it; a list that
    // shrinks is caught by the index check.
    const std::size_t count = handlers ? handlers->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        handlers = types.find(event.type);  // the last handler may have changed the lists
        if (handlers && i < handlers->size()) (*handlers)[i](event);
    }
}

}  // namespace core
