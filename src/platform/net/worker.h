#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <thread>

namespace platform {

/// Works out one result on a thread of its own. Destruction tells the work to stop and waits for
/// it.
template <class Result>
class Worker {
public:
    using Work = std::function<Result(const std::stop_token&)>;

    explicit Worker(Work work) {
        std::packaged_task<Result(std::stop_token)> task(std::move(work));
        result_ = task.get_future();
        thread_ = std::jthread(std::move(task));
    }

    void stop() { thread_.request_stop(); }
    bool isDone() const {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// To be called once, when the work is done.
    Result take() { return result_.get(); }

private:
    std::future<Result> result_;
    std::jthread thread_;
};

}  // namespace platform
