/*
 * Plays the server for a client under test: it listens from construction, accepts one connection
 * when told to, and then sends and collects bytes on it. The bytes received add up over the calls,
 * so a test can ask again until enough have come.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/net/descriptor.h"

namespace support {

/// The listening end of one TCP connection on 127.0.0.1.
class TcpPeer {
public:
    TcpPeer() {
        socklen_t size = sizeof address_;
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        bind(listener_.number(), address, size);
        listen(listener_.number(), 1);
        // Port 0 in address_ lets the system pick a free port at bind; this writes the picked one
        // back for port() to read.
        getsockname(listener_.number(), address, &size);
    }

    int port() const { return ntohs(address_.sin_port); }

    /// To be called once the client has connected.
    void accept() {
        socket_ = platform::Descriptor(::accept(listener_.number(), nullptr, nullptr));
    }
    void send(std::string_view bytes) { ::send(socket_.number(), bytes.data(), bytes.size(), 0); }
    void close() { socket_ = {}; }

    /// Everything that has arrived so far.
    const std::string& received() {
        std::array<char, BUFSIZ> buffer{};
        ssize_t count = 0;
        // Without waiting, recv gives -1 when nothing is there and 0 when the client has closed;
        // both end the loop.
        while ((count = recv(socket_.number(), buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
            received_.append(buffer.data(), count);
        }
        return received_;
    }

private:
    sockaddr_in address_{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    platform::Descriptor listener_{socket(AF_INET, SOCK_STREAM, 0)};
    platform::Descriptor socket_;
    std::string received_;
};

}  // namespace support
