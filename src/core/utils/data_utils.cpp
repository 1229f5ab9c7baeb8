/*
 * Keeps texts by key in the local store that the owner's `DIR_SHARED` option names, which each
 * call asks the runtime's stores for.
 */
#include "core/utils/data_utils.h"

#include "core/module.h"
#include "platform/store/local_stores.h"

namespace core::DataUtils {
namespace {

platform::LocalStore& storeOf(const Module& owner) {
    return owner.runtime.stores().open(owner.options.DIR_SHARED);
}

}  // namespace

void set(const Module& owner, const std::string& key, const std::string& text) {
    storeOf(owner).set(key, text);
}

std::string get(const Module& owner, const std::string& key, const std::string& fallback) {
    // The fallback replaces only an absent result; an empty text that the store returns is kept.
    return storeOf(owner).getText(key).value_or(fallback);
}

bool is(const Module& owner, const std::string& key) {
    return storeOf(owner).get(key).has_value();
}

void remove(const Module& owner, const std::string& key) {
    storeOf(owner).remove(key);
}

}  // namespace core::DataUtils
