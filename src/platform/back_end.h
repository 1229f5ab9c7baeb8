#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the runtime asks of the machine beneath it. In return the back end drives the runtime: it
/// reports input, lets time pass, runs the frames and shows their draw lists.
class BackEnd {
public:
    virtual ~BackEnd() = default;

    /// Milliseconds since the back end started.
    virtual double now() const = 0;
    virtual void setCursor(std::string_view name) = 0;
    /// The address is known to be an http or https one.
    virtual void openLink(const std::string& address) = 0;
    virtual void log(std::string_view line) = 0;
};

}  // namespace platform
