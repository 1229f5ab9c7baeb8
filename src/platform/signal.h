#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// What a `Subscription` switches off: a listener, a timer or a download.
struct Cancellable {
    bool cancelled = false;
};

/// Keeps a listener, timer or download going, and cancels it when reset or destroyed. That is safe
/// at any moment: from inside the callback, and after its source is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Cancellable> target) : target_(std::move(target)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Subscription replaced(std::exchange(target_, std::move(other.target_)));
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto target = std::move(target_)) target->cancelled = true;
    }
    explicit operator bool() const { return target_ != nullptr; }

private:
    std::shared_ptr<Cancellable> target_;
};

/// Calls its listeners at once, in the order in which they were added, and may be re-entered. A
/// listener added during an emission waits for the next; a cancelled one is never called again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !isLive(slot); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Subscription(std::move(slot));
    }

    void emit(Args... args) const {
        // A copy, since a listener may add listeners or destroy this signal.
        for (const auto& weak : std::vector(slots_)) {
            if (const auto slot = weak.lock(); slot && !slot->cancelled) slot->listener(args...);
        }
    }

    std::size_t listenerCount() const { return std::ranges::count_if(slots_, isLive); }

private:
    struct Slot : Cancellable {
        Listener listener;
    };

    static bool isLive(const std::weak_ptr<Slot>& weak) {
        const auto slot = weak.lock();
        return slot && !slot->cancelled;
    }

    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace platform
