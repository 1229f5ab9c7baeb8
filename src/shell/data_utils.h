#pragma once

#include <functional>

#include "platform/store/local_stores.h"

namespace shell {

/// The shell's local store. Every call goes to the device; nothing is read ahead.
class DataUtils {
public:
    static constexpr const char* DIR_SHARED = "quillowDock";

    explicit DataUtils(platform::LocalStores& stores) : store_(stores.open(DIR_SHARED)) {}

    /// An integer is given in decimal.
    std::string get(const std::string& key, const std::string& fallback) const {
        return store_.getText(key).value_or(fallback);
    }

    /// A value that is no integer reads as absent.
    std::int64_t get(const std::string& key, std::int64_t fallback) const {
        const platform::StoredValue value = store_.get(key).value_or(fallback);
        const auto* number = std::get_if<std::int64_t>(&value);
        return number ? *number : fallback;
    }

    void set(const std::string& key, platform::StoredValue value) {
        store_.set(key, std::move(value));
    }

    /// Changes an integer from what is stored at that moment, with no other copy of the app
    /// writing in between. A value that is no integer counts as `fallback`.
    void change(const std::string& key, std::int64_t fallback,
                const std::function<std::int64_t(std::int64_t)>& change) {
        store_.update(key, [&](const std::optional<platform::StoredValue>& value) {
            const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
            return std::optional<platform::StoredValue>(change(number ? *number : fallback));
        });
    }

private:
    platform::LocalStore& store_;
};

}  // namespace shell
