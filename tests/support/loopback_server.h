#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bytes.h"
#include "support/eventually.h"

namespace support {

/// A real web server on 127.0.0.1. A path that has been given no answer gets status 404.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSignedTls };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    int port() const { return port_; }
    std::string url(const std::string& path) const;

    // Each of these returns the address of `path`.
    std::string serve(const std::string& path, std::string body, int status = 200);
    std::string serve(const std::string& path, platform::Bytes body);
    std::string redirect(const std::string& path, const std::string& target);

    /// Keeps every answer back until `release`.
    void hold();
    void release();

    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

private:
    struct Answer {
        int status = 404;
        std::string body;
        std::string location;
    };

    std::string setAnswer(const std::string& path, Answer answer);
    void respond(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    std::string scheme_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

/// An address on 127.0.0.1 where nobody listens.
inline const std::string DEAD_ADDRESS = "http://127.0.0.1:1/";

}  // namespace support
