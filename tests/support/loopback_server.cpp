/*
 * Answers GET requests on the loopback interface from a table that tests fill, over plain HTTP or
 * over TLS with a self-made certificate. The constructor binds a port and runs the server on its
 * own thread, while worker threads call respond(). One mutex guards the answers, the request log
 * and the hold flag, which the workers share with the test. While the server is held, requests are
 * logged but wait for release() before they are answered.
 */
#include "support/loopback_server.h"

#include <cstdlib>

namespace support {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t THREADS = 16;
constexpr long ONE_HOUR_S = 3600;

/// Its certificate is right in everything but its signer.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate, so no known
    // authority vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so small clock differences do not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -ONE_HOUR_S);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ONE_HOUR_S);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers all the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(Security security)
    : scheme_(security == Security::Plain ? "http" : "https"),
      server_(security == Security::Plain ? std::make_unique<httplib::Server>()
                                          : makeSelfSignedServer()) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy. It
    // applies to the whole process and outlasts the server.
    setenv("no_proxy", "*", 1);
    // A held answer blocks its worker, so this is also how many requests can be held at once;
    // further ones queue unlogged.
    server_->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    server_->Get(".*", std::bind_front(&LoopbackServer::respond, this));
    // Bound before the thread starts, so that url() can name the port as soon as the constructor
    // returns.
    port_ = server_->bind_to_any_port(HOST);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    eventually([this] { return server_->is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // Workers still waiting in respond() must be woken first, or the join would never return.
    release();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return scheme_ + "://" + HOST + ":" + std::to_string(port_) + path;
}

std::string LoopbackServer::serve(const std::string& path, std::string body, int status) {
    return setAnswer(path, {status, std::move(body), {}});
}

std::string LoopbackServer::serve(const std::string& path, platform::Bytes body) {
    // Copied by length, so zero bytes survive and the caller's data need not outlive the call.
    return serve(path, std::string(body.begin(), body.end()));
}

std::string LoopbackServer::redirect(const std::string& path, const std::string& target) {
    return setAnswer(path, {302, {}, target});
}

void LoopbackServer::hold() {
    const std::scoped_lock lock(mutex_);
    held_ = true;
}

void LoopbackServer::release() {
    const std::scoped_lock lock(mutex_);
    held_ = false;
    released_.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::string LoopbackServer::setAnswer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
    return url(path);
}

void LoopbackServer::respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Logged before the wait, so a test can see a request whose answer is still held. A request
    // for "/a?b=1" is logged whole but looked up as "/a".
    requests_.push_back(request.target);
    // The wait gives up the mutex, so the test can still add answers or call release().
    released_.wait(lock, [this] { return !held_; });
    // Looked up after the wait, so an answer set during the hold counts. An unknown path gets a
    // default entry, with status 404.
    const Answer& answer = answers_[request.path];
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
    // Ends the connection, so that the worker is freed instead of waiting for another request on
    // it.
    response.set_header("Connection", "close");
    if (!answer.location.empty()) response.set_header("Location", answer.location);
}

}  // namespace support
