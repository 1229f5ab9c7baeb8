#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/signal.h"

namespace platform {

/// One-shot timers in the order in which they fall due; those due together, as they were set.
class Timers {
public:
    struct Timer : Cancellable {
        std::function<void()> callback;
    };

    Subscription add(double due, std::function<void()> callback);
    std::optional<double> nextDue();
    /// Takes out the first timer that is due by `now`, if any.
    std::shared_ptr<Timer> takeDue(double now);
    std::size_t count() const;

private:
    std::multimap<double, std::weak_ptr<Timer>> queue_;
};

}  // namespace platform
