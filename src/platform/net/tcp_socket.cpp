/*
 * Moves bytes between a buffer of unsent data, a socket and the listeners. `adopt` takes over the
 * connection that a worker made; from then on `poll` first sends what is left and then reads. Each
 * notice is the last step of its path, since its listener may destroy the socket.
 */
#include "platform/net/tcp_socket.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {

void TcpSocket::send(std::string_view bytes) {
    // `close` drops this subscription, so an empty one marks the end.
    if (!polling_) return;
    unsent_ += bytes;
    flush();
}

void TcpSocket::close() {
    connecting_.reset();
    polling_.reset();
    socket_ = {};
    unsent_.clear();
}

void TcpSocket::adopt(Connection connection) {
    if (!connection.socket)
        return fail(connection.isForbidden ? forbidden : failed, connection.error);
    socket_ = std::move(connection.socket);
    flush();
    connected.emit();
}

void TcpSocket::poll() {
    if (!socket_) return;
    flush();
    int waiting = 0;
    ioctl(socket_.number(), FIONREAD, &waiting);
    // At least one byte, because a read of zero bytes returns 0, just as a closed peer does. With
    // room for one, an idle connection gives EAGAIN instead.
    std::string bytes(std::max(waiting, 1), '\0');
    const ssize_t count = recv(socket_.number(), bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count > 0) {
        bytes.resize(count);
        received.emit(bytes);
    } else if (count == 0) {
        close();
        closed.emit();
    } else if (errno != EAGAIN && errno != EINTR) {
        fail(failed, std::generic_category().message(errno));
    }
}

/// A broken connection is left for `poll` to find, so that `send` raises no notice.
void TcpSocket::flush() {
    if (!socket_ || unsent_.empty()) return;
    const ssize_t count =
        ::send(socket_.number(), unsent_.data(), unsent_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // The system may take only a part: if it takes 600 of 1000 bytes, 400 stay for the next flush.
    if (count > 0) unsent_.erase(0, count);
}

void TcpSocket::fail(const Signal<const std::string&>& notice, const std::string& reason) {
    close();
    notice.emit(reason);
}

}  // namespace platform
