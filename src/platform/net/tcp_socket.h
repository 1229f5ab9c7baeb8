#pragma once

#include <string>
#include <string_view>

#include "platform/net/transfer.h"
#include "platform/signal.h"

namespace platform {

/// A TCP client that never blocks, made by `Network::connect`. Its notices come from the network's
/// poll, and a listener may destroy it.
class TcpSocket {
public:
    bool isConnected() const { return static_cast<bool>(socket_); }
    /// What is sent while connecting goes out once connected; after the end it is dropped.
    void send(std::string_view bytes);
    /// Ends the connection, or the attempt to make it, without a notice.
    void close();

    Signal<> connected;
    /// The peer has closed the connection.
    Signal<> closed;
    /// All bytes that have arrived since the last notice.
    Signal<const std::string&> received;
    /// The connection could not be made or has broken, with the reason.
    Signal<const std::string&> failed;
    /// In place of `failed`, when the system does not allow the connection.
    Signal<const std::string&> forbidden;

private:
    friend class Network;

    TcpSocket() = default;
    void adopt(Connection connection);
    void poll();
    void flush();
    void fail(const Signal<const std::string&>& notice, const std::string& reason);

    Descriptor socket_;
    std::string unsent_;
    Subscription connecting_;
    Subscription polling_;
};

}  // namespace platform
