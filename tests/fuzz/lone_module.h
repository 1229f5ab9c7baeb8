#pragma once

#include <string>

#include "app/app.h"
#include "platform/headless/headless_device.h"

namespace fuzz {

/// A module whose host answers one request with the fuzzer's input, and nothing else.
class LoneModule {
public:
    LoneModule(const std::string& name, std::string_view request, std::string_view answer,
               platform::Bytes input) {
        platform::HostStage& stage = device.stage();
        host_ = stage.listen(request, [=, &stage] {
            stage.dispatch(answer, std::string(input.begin(), input.end()));
        });
        stage.addChild(app::makeEntry(device.runtime(), {.module = name}));
        device.frames(2);
    }

    platform::HeadlessDevice device;

private:
    platform::Subscription host_;
};

}  // namespace fuzz
