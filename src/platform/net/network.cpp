/*
 * Runs downloads and connection attempts on worker threads and hands their results to callbacks on
 * the thread that calls `poll`. `add` queues a request; `poll` lets each one report, drops the
 * finished ones, starts those next in line and then lets the sockets work. A request with
 * `cancelled` set reports nothing more, but stays listed, and keeps its slot, until its worker has
 * ended.
 */
#include "platform/net/network.h"

#include <algorithm>

#include "platform/net/tcp_socket.h"
#include "platform/net/transfer.h"
#include "platform/net/web_address.h"
#include "platform/net/worker.h"

namespace platform {
namespace {

// Decoding happens on the worker's thread too. The size limit is on the file, not on the decoded
// picture.
std::shared_ptr<BitmapData> fetchPicture(const std::string& address, const std::stop_token& stop) {
    const auto file = httpGet(address, Network::MAX_PICTURE_BYTES, stop);
    if (!file) return nullptr;
    return decodePicture({reinterpret_cast<const std::uint8_t*>(file->data()), file->size()});
}

}  // namespace

/// Waits for its turn, runs, and reports. Once it has reported it counts as cancelled.
class Network::Request : public Cancellable {
public:
    virtual ~Request() = default;

    virtual void start() = 0;
    virtual bool isRunning() const = 0;
    virtual void poll(double now) = 0;
};

template <class Result>
class Network::RequestFor final : public Request {
public:
    using Work = typename Worker<Result>::Work;

    /// Reports an empty result when it runs out of time, or at once when there is no work.
    RequestFor(Work work, std::function<void(Result)> done)
        : work_(std::move(work)), done_(std::move(done)) {}

    void start() override {
        if (work_ && !worker_ && !cancelled) worker_.emplace(work_);
    }

    bool isRunning() const override { return worker_.has_value(); }

    void poll(double now) override {
        // The clock starts at the first poll, not with the thread, so waiting for a slot counts:
        // first polled at 1000, it gives up at 16000.
        if (!deadline_) deadline_ = now + TIMEOUT_MS;
        if (worker_ && worker_->isDone()) {
            result_ = worker_->take();
            worker_.reset();
            report();
        } else if (!work_ || now >= *deadline_) {
            report();
        }
        // Reached after a time-out or a cancellation. The worker is only told to stop, and a later
        // poll collects it, so that this one need not wait.
        if (cancelled && worker_) worker_->stop();
    }

private:
    void report() {
        // The flag is set before the call, so a second report does nothing.
        if (!std::exchange(cancelled, true)) std::exchange(done_, nullptr)(std::move(result_));
    }

    Work work_;
    std::function<void(Result)> done_;
    // A time-out reports this as it was default-built: no text, a null picture, or a `Connection`
    // with its time-out message.
    Result result_;
    std::optional<double> deadline_;
    std::optional<Worker<Result>> worker_;
};

Network::Network() = default;

Network::~Network() {
    // A subscription may keep its request alive for longer than this, but not its work.
    for (const auto& request : requests_) request->cancelled = true;
    // With the flag set this reports nothing, but it tells every running worker to stop before the
    // first is waited for.
    for (const auto& request : requests_) request->poll(0);
}

Subscription Network::getText(const std::string& address,
                              std::function<void(std::optional<std::string>)> done) {
    using TextRequest = RequestFor<std::optional<std::string>>;
    TextRequest::Work work;
    // Left empty for other addresses, which then report failure at the next poll without using a
    // thread.
    if (isWebAddress(address)) work = std::bind_front(httpGet, address, MAX_TEXT_BYTES);
    return add(std::make_shared<TextRequest>(std::move(work), std::move(done)));
}

Subscription Network::getPicture(const std::string& address,
                                 std::function<void(std::shared_ptr<BitmapData>)> done) {
    using PictureRequest = RequestFor<std::shared_ptr<BitmapData>>;
    PictureRequest::Work work;
    if (isWebAddress(address)) work = std::bind_front(fetchPicture, address);
    return add(std::make_shared<PictureRequest>(std::move(work), std::move(done)));
}

std::unique_ptr<TcpSocket> Network::connect(const std::string& host, int port) {
    std::unique_ptr<TcpSocket> socket(new TcpSocket);
    socket->polling_ = polled_.connect(std::bind_front(&TcpSocket::poll, socket.get()));
    socket->connecting_ = add(std::make_shared<RequestFor<Connection>>(
        std::bind_front(tcpConnect, host, port), std::bind_front(&TcpSocket::adopt, socket.get())));
    return socket;
}

void Network::poll(double now) {
    // A copy, since a callback may ask for more.
    for (const auto& request : std::list(requests_)) request->poll(now);
    requests_.remove_if(
        [](const auto& request) { return request->cancelled && !request->isRunning(); });
    startWaiting();
    polled_.emit();
}

bool Network::isBusy() const {
    return !std::ranges::all_of(requests_, &Request::cancelled);
}

Subscription Network::add(std::shared_ptr<Request> request) {
    requests_.push_back(request);
    return Subscription(std::move(request));
}

/// Requests start in order, so those that are running are always the first.
void Network::startWaiting() {
    auto request = requests_.begin();
    // With eight requests listed, the seventh starts once one of the first six is removed. `start`
    // does nothing for one that already runs.
    for (std::size_t slot = 0; slot < MAX_AT_ONCE && request != requests_.end(); ++slot) {
        (*request++)->start();
    }
}

}  // namespace platform
