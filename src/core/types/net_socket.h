#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "platform/net/tcp_socket.h"
#include "platform/runtime.h"

namespace core {

/// A text client over TCP that starts connecting at once. The stream has no framing, but only the
/// last message before the peer closes may end in the middle of a character. A handler may call
/// `clear`, but not destroy the object.
class NetSocket {
public:
    static constexpr std::string_view EVENT_CONNECT = "connect";
    static constexpr std::string_view EVENT_CLOSE = "close";
    // These are `EventData` with a `std::string`.
    static constexpr std::string_view EVENT_MESSAGE = "message";
    static constexpr std::string_view EVENT_ERROR = "error";
    /// The system has forbidden the connection.
    static constexpr std::string_view EVENT_ERROR_SECURITY = "error_security";

    NetSocket(platform::Runtime& runtime, const std::string& host, int port);
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    void send(std::string_view text);
    bool isConnect() const { return f_socket && f_socket->isConnected(); }
    void close();
    /// Closes the connection for good: nothing is raised or done from here on.
    void clear();

    EventDispatcher eventDispatcher;

private:
    void raiseFor(platform::Signal<>& notice, std::string_view type);
    void raiseFor(platform::Signal<const std::string&>& notice, std::string_view type);
    void receive(const std::string& bytes);
    void onClosed();

    std::unique_ptr<platform::TcpSocket> f_socket;
    std::vector<platform::Subscription> registrations_;
    /// The first bytes of a character whose others are still on their way.
    std::string unfinished_;
};

}  // namespace core
