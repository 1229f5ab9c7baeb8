#include "core/types/net_socket.h"

#include <bit>
#include <utility>

#include "platform/net/network.h"

namespace core {
namespace {

/// The length of UTF-8 text without a last character that has been cut short.
std::size_t wholeLength(std::string_view text) {
    constexpr std::size_t LONGEST_CHARACTER = 4;
    for (std::size_t tail = 1; tail < LONGEST_CHARACTER && tail <= text.size(); ++tail) {
        // A character's first byte has a leading one for each of its bytes; the others have one.
        const std::size_t ones =
            std::countl_one(static_cast<unsigned char>(text[text.size() - tail]));
        if (ones != 1) return ones > tail ? text.size() - tail : text.size();
    }
    return text.size();
}

}  // namespace

NetSocket::NetSocket(platform::Runtime& runtime, const std::string& host, int port)
    : f_socket(runtime.network().connect(host, port)) {
    raiseFor(f_socket->connected, EVENT_CONNECT);
    raiseFor(f_socket->failed, EVENT_ERROR);
    raiseFor(f_socket->forbidden, EVENT_ERROR_SECURITY);
    registrations_.push_back(
        f_socket->received.connect(std::bind_front(&NetSocket::receive, this)));
    registrations_.push_back(f_socket->closed.connect([this] { onClosed(); }));
}

void NetSocket::send(std::string_view text) {
    if (f_socket) f_socket->send(text);
}

void NetSocket::close() {
    if (f_socket) f_socket->close();
}

void NetSocket::clear() {
    registrations_.clear();
    f_socket.reset();
}

void NetSocket::raiseFor(platform::Signal<>& notice, std::string_view type) {
    registrations_.push_back(notice.connect([this, type] { eventDispatcher.invoke(Event(type)); }));
}

void NetSocket::raiseFor(platform::Signal<const std::string&>& notice, std::string_view type) {
    registrations_.push_back(notice.connect(
        [this, type](const std::string& text) { eventDispatcher.invoke(EventData(type, text)); }));
}

void NetSocket::receive(const std::string& bytes) {
    std::string text = unfinished_ + bytes;
    unfinished_ = text.substr(wholeLength(text));
    text.resize(text.size() - unfinished_.size());
    if (!text.empty()) eventDispatcher.invoke(EventData(EVENT_MESSAGE, std::move(text)));
}

void NetSocket::onClosed() {
    // The rest of a character that was cut short will never come: what came of it goes as it is.
    if (!unfinished_.empty()) {
        eventDispatcher.invoke(EventData(EVENT_MESSAGE, std::exchange(unfinished_, {})));
        if (!f_socket) return;
    }
    eventDispatcher.invoke(Event(EVENT_CLOSE));
}

}  // namespace core
