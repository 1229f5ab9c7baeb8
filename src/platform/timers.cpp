/*
 * Keeps one-shot timers sorted by due time and hands them out one by one. The queue holds them
 * only weakly, so an entry whose timer is gone or cancelled stays until it reaches the front.
 */
#include "platform/timers.h"

#include <algorithm>

namespace platform {
namespace {

bool isLive(const std::weak_ptr<Timers::Timer>& weak) {
    const auto timer = weak.lock();
    return timer && !timer->cancelled;
}

}  // namespace

Subscription Timers::add(double due, std::function<void()> callback) {
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    queue_.emplace(due, timer);
    return Subscription(std::move(timer));
}

std::optional<double> Timers::nextDue() {
    while (!queue_.empty() && !isLive(queue_.begin()->second)) queue_.erase(queue_.begin());
    return queue_.empty() ? std::nullopt : std::optional(queue_.begin()->first);
}

std::shared_ptr<Timers::Timer> Timers::takeDue(double now) {
    const auto due = nextDue();
    if (!due || *due > now) return nullptr;
    // Dead entries at the front went in `nextDue`, so this one is live.
    return queue_.extract(queue_.begin()).mapped().lock();
}

std::size_t Timers::count() const {
    return std::ranges::count_if(queue_, [](const auto& entry) { return isLive(entry.second); });
}

}  // namespace platform
