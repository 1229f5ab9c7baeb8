/*
 * Starts a text request through the runtime's network, counts it on the module and hands the
 * outcome to one of two callbacks.
 */
#include "core/types/ajax_object.h"

#include "core/module.h"
#include "platform/net/network.h"

namespace core {

AjaxObject::AjaxObject(Module& owner, const std::string& url, const std::string& /*text*/,
                       Callback on_complete, Callback on_error) {
    ++owner.ajax_count;
    loader = owner.runtime.network().getText(
        url, [on_complete = std::move(on_complete),
              on_error = std::move(on_error)](const std::optional<std::string>& answer) {
            // An answer that is present but empty still counts as success.
            const Callback& callback = answer ? on_complete : on_error;
            if (callback) callback(answer.value_or(""));
        });
}

int AjaxObject::count(const Module& owner) {
    return owner.ajax_count;
}

}  // namespace core
