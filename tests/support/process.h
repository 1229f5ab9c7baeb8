#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace support {

using Command = std::vector<std::string>;

/// A child process whose output is kept. It is ended with this object.
class Process {
public:
    /// `environment` holds changes, as `env` takes them: "-u", "NAME", then "NAME=value".
    explicit Process(const Command& command, const Command& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    std::chrono::steady_clock::time_point startTime() const { return startTime_; }
    /// The complete lines written so far.
    std::vector<std::string> outputLines() const;
    std::vector<std::string> errorLines() const;

    void signal(int number) const;
    bool isRunning();
    /// The exit status, or 128 plus the signal that killed it; none if it does not end in time.
    std::optional<int> wait();

private:
    TemporaryFolder folder_;
    std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace support
