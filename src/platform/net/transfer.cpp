/*
 * Performs blocking downloads and connection attempts through libcurl. `httpGet` and `tcpConnect`
 * each set up a `Transfer`, whose `run` drives it until it ends or a stop is requested, and read
 * the outcome from it before it is destroyed. Failure comes back as an empty result or as a
 * `Connection` without a socket.
 */
#include "platform/net/transfer.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/net/curl_library.h"

namespace platform {
namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
constexpr int LONGEST_WAIT_MS = 1000;

/// One libcurl transfer. It has a multi handle to itself, because only that can be woken.
class Transfer {
public:
    Transfer(const CurlLibrary& curl, const std::string& address) : curl_(curl) {
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or the clean-up would wait for a pending name look-up
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_.multi_remove_handle(multi_, easy_);
        curl_.easy_cleanup(easy_);
        curl_.multi_cleanup(multi_);
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_.easy_setopt(easy_, option, value);
    }

    template <class Value>
    Value get(CURLINFO info) const {
        Value value{};
        curl_.easy_getinfo(easy_, info, &value);
        return value;
    }

    CURLcode run(const std::stop_token& stop) {
        if (curl_.multi_add_handle(multi_, easy_) != CURLM_OK) return CURLE_FAILED_INIT;
        // Runs on the thread that asks for the stop. A wake-up that comes just before `multi_poll`
        // still ends that wait at once.
        const std::stop_callback wake(stop, [this] { curl_.multi_wakeup(multi_); });
        int count = 0;
        while (!stop.stop_requested() && curl_.multi_perform(multi_, &count) == CURLM_OK) {
            if (const CURLMsg* end = curl_.multi_info_read(multi_, &count)) return end->data.result;
            curl_.multi_poll(multi_, nullptr, 0, LONGEST_WAIT_MS, nullptr);
        }
        // Also reached when libcurl itself fails. Both callers take any code but CURLE_OK as
        // failure.
        return CURLE_ABORTED_BY_CALLBACK;
    }

private:
    const CurlLibrary& curl_;
    // Declared after `curl_`, which must be set before these initialisers call through it.
    CURL* easy_ = curl_.easy_init();
    CURLM* multi_ = curl_.multi_init();
};

struct Body {
    std::size_t maxBytes = 0;
    std::string bytes;
};

std::size_t append(const char* data, std::size_t /*one*/, std::size_t count, Body* body) {
    // Makes libcurl end the transfer with an error. With 8 of 10 bytes held, 2 more fit but 3 do
    // not.
    if (body->bytes.size() + count > body->maxBytes) return CURL_WRITEFUNC_ERROR;
    body->bytes.append(data, count);
    return count;
}

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

/// libcurl wants an address even when it is only to connect.
std::string addressOf(const std::string& host, int port) {
    // An IPv6 address needs brackets to keep its colons apart from the port: `::1` with port 80
    // becomes `[::1]:80`.
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace

std::optional<std::string> httpGet(const std::string& address, std::size_t maxBytes,
                                   const std::stop_token& stop) {
    const CurlLibrary* curl = CurlLibrary::get();
    if (!curl) return std::nullopt;
    // Declared before `transfer`, which holds a pointer to it and so must be destroyed first.
    Body body{maxBytes, {}};
    Transfer transfer(*curl, address);
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    transfer.set(CURLOPT_ACCEPT_ENCODING, "");
    transfer.set(CURLOPT_WRITEFUNCTION, append);
    transfer.set(CURLOPT_WRITEDATA, &body);
    if (transfer.run(stop) != CURLE_OK) return std::nullopt;
    // To libcurl a 404 is a completed transfer like any other, so the status is checked as well.
    if (!isSuccess(transfer.get<long>(CURLINFO_RESPONSE_CODE))) return std::nullopt;
    return std::move(body.bytes);
}

Connection tcpConnect(const std::string& host, int port, const std::stop_token& stop) {
    const CurlLibrary* curl = CurlLibrary::get();
    if (!curl) return {{}, "libcurl is not installed"};
    // These characters would end or shift the host part of the address: `a@b` would connect to
    // `b`.
    if (host.find_first_of("/?#@") != std::string::npos) return {{}, "Not a host name"};
    Transfer transfer(*curl, addressOf(host, port));
    transfer.set(CURLOPT_CONNECT_ONLY, 1L);
    transfer.set(CURLOPT_PROXY, "");
    if (const CURLcode result = transfer.run(stop)) {
        const long cause = transfer.get<long>(CURLINFO_OS_ERRNO);
        return {{}, curl->easy_strerror(result), cause == EACCES || cause == EPERM};
    }
    // The transfer closes its own descriptor when destroyed, and the duplicate keeps the
    // connection open beyond that. If `fcntl` fails, its -1 makes an empty `Descriptor`.
    Descriptor socket(
        fcntl(transfer.get<curl_socket_t>(CURLINFO_ACTIVESOCKET), F_DUPFD_CLOEXEC, 0));
    if (!socket) return {{}, "The connection was lost"};
    return {std::move(socket), {}};
}

}  // namespace platform
