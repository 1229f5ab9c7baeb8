#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/signal.h"

namespace platform {

class TcpSocket;

/// Downloads over http and https that never block a frame. Each reports exactly once, from `poll`,
/// unless its subscription was cancelled first.
///
/// Even libcurl's non-blocking calls stall while they read the trusted certificates, and a large
/// picture takes frames to decode, so each download has a thread. No callback ever runs there.
class Network {
public:
    static constexpr double TIMEOUT_MS = 15'000;
    static constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;
    static constexpr std::size_t MAX_PICTURE_BYTES = 8 << 20;
    static constexpr std::size_t MAX_AT_ONCE = 6;

    Network();
    ~Network();

    /// Reports no text on any failure.
    Subscription getText(const std::string& address,
                         std::function<void(std::optional<std::string>)> done);
    /// Reports null on any failure.
    Subscription getPicture(const std::string& address,
                            std::function<void(std::shared_ptr<BitmapData>)> done);
    /// Starts connecting.
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port);

    /// Delivers what has happened. Time-outs go by `now`, in milliseconds.
    void poll(double now);
    /// Whether a download or an attempt to connect has yet to report.
    bool isBusy() const;

private:
    class Request;
    template <class Result>
    class RequestFor;

    Subscription add(std::shared_ptr<Request> request);
    void startWaiting();

    std::list<std::shared_ptr<Request>> requests_;
    Signal<> polled_;
};

}  // namespace platform
