/*
 * Turns contacts that come per pair of shapes into Begin, Ongoing and End notices per pair of
 * bodies. During a step `met` queues a Begin for each new pair; `deliver` then compares the known
 * pairs with those still touching, queues the rest and emits it all in order.
 */
#include "platform/physics/contact_log.h"

#include <algorithm>

namespace platform::physics {
namespace {

bool contains(const std::vector<ContactLog::Pair>& pairs, const ContactLog::Pair& pair) {
    return std::ranges::find(pairs, pair) != pairs.end();
}

}  // namespace

bool ContactLog::Pair::operator==(const Pair& other) const {
    return (first == other.first && second == other.second) ||
           (first == other.second && second == other.first);
}

void ContactLog::met(Pair pair) {
    if (contains(inContact_, pair)) return;
    inContact_.push_back(pair);
    notices_.push_back({ContactEvent::Begin, pair});
}

void ContactLog::deliver(const std::vector<Pair>& touching) {
    const auto hasParted = [&](const Pair& pair) { return !contains(touching, pair); };
    // A pair that met and parted within one step is in here too, so it gets a Begin and then an
    // End.
    for (const Pair& pair : inContact_) {
        notices_.push_back({hasParted(pair) ? ContactEvent::End : ContactEvent::Ongoing, pair});
    }
    std::erase_if(inContact_, hasParted);
    for (const Notice& notice : notices_) noticed.emit(notice);
    notices_.clear();
}

void ContactLog::forget(const Body& body) {
    const auto hasBody = [&](Pair pair) { return pair.first == &body || pair.second == &body; };
    std::erase_if(inContact_, hasBody);
    for (Notice& notice : notices_) {
        // Voided in place, not erased: `deliver` may be looping over the notices when a listener
        // leads here.
        if (hasBody(notice.pair)) notice.pair = {};
    }
}

}  // namespace platform::physics
