/*
 * Checks web addresses, downloads and TCP sockets against servers inside the test process, so that
 * no outside host is needed. The network works by polling: a request reports nothing until a later
 * poll, and the fixture polls with a simulated time that stands still unless a test moves it,
 * while real time passes for the sockets. Requests and signal connections live as long as their
 * Subscription, which tests drop to cancel. The socket fixture builds on the download fixture and
 * shares its polling. A replacement resolver makes one host name slow, to prove that nothing waits
 * for it.
 */
#include "platform/net/network.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <atomic>
#include <chrono>

#include "assets/embedded.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/web_address.h"
#include "support/loopback_server.h"
#include "support/tcp_peer.h"

using namespace std::chrono_literals;

namespace {
// The top-level domain "invalid" is reserved and never resolves, so the name cannot meet a real
// host.
constexpr std::string_view SLOW_HOST = "slow.invalid";
constexpr auto SLOW_LOOK_UP = 5s;
// Set on whichever thread does the look-up and read by the waiting test, hence atomic.
std::atomic<bool> slowLookUpBegan = false;
}  // namespace

/// Takes the place of the system's resolver in this program, to make one name slow.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints,
                           addrinfo** result) {
    // The name may be null, which getaddrinfo permits, so it is tested before the comparison. The
    // comparison is by content because one side is a string_view.
    if (name && name == SLOW_HOST) {
        slowLookUpBegan = true;
        std::this_thread::sleep_for(SLOW_LOOK_UP);
        return EAI_NONAME;
    }
    // RTLD_NEXT finds the definition that follows this one in the search order. Calling
    // getaddrinfo by name would come back here without end.
    const auto real = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(name, service, hints, result);
}

namespace platform {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using Text = std::optional<std::string>;

// The scheme counts in either case and a space inside the path is accepted, but a leading space, a
// line break or an empty host is refused.
TEST(WebAddress, IsHttpOrHttpsWithAHost) {
    for (const char* good :
         {"http://a", "https://a.example/b?c=d e", "HTTPS://A", "http://[::1]/"}) {
        EXPECT_TRUE(isWebAddress(good)) << good;
    }
    for (const char* bad : {"", "a.example", "file:///etc/passwd", "javascript:go()", "http://",
                            "http:///path", " http://a", "http://a\nb", "-http://a", "httpx://a"}) {
        EXPECT_FALSE(isWebAddress(bad)) << bad;
    }
}

class NetworkTest : public testing::Test {
protected:
    // Passes the same simulated time at each turn, so waiting here can never set off a timeout by
    // itself.
    bool pollUntil(const std::function<bool()>& condition) {
        return support::eventually([&] {
            network.poll(now);
            return condition();
        });
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void finish() {
        ASSERT_TRUE(pollUntil([&] { return !network.isBusy(); }));
    }

    Subscription request(const std::string& address) {
        return network.getText(address, [this](Text text) { reports.push_back(std::move(text)); });
    }

    // Runs one download from request to report. The Subscription has to stay alive until finish()
    // returns, since dropping it cancels the download. The check before finish() holds the network
    // to reporting from a poll and not from within the request, and the one after it to a single
    // report.
    Text getText(const std::string& address) {
        reports.clear();
        const Subscription download = request(address);
        EXPECT_TRUE(reports.empty());
        finish();
        EXPECT_EQ(reports.size(), 1);
        return reports.at(0);
    }

    // Keeps two outcomes apart: an empty optional means that no report came, and value() then
    // throws, while a null pointer is the report of a failed download.
    std::shared_ptr<BitmapData> getPicture(const std::string& address) {
        std::optional<std::shared_ptr<BitmapData>> report;
        const Subscription download =
            network.getPicture(address, [&](auto data) { report = data; });
        finish();
        return report.value();
    }

    // Declared before the network and therefore destroyed after it, so the server outlives the
    // downloads that talk to it.
    LoopbackServer server;
    Network network;
    double now = 0;
    std::vector<Text> reports;
};

TEST_F(NetworkTest, DownloadsTextsUpToTheLimitAndFollowsRedirects) {
    const std::string largest(Network::MAX_TEXT_BYTES, 'x');
    EXPECT_EQ(getText(server.serve("/text", "h\xC3\xA9llo")), "h\xC3\xA9llo");
    EXPECT_EQ(getText(server.redirect("/moved", "/text")), "h\xC3\xA9llo");
    // An empty file is a success with an empty text, which differs from the nullopt of a failure.
    EXPECT_EQ(getText(server.serve("/empty", "")), "");
    // Compares inside EXPECT_TRUE so that a failure does not print the whole text.
    EXPECT_TRUE(getText(server.serve("/largest", largest)) == largest);
}

// Covers error statuses, one byte above the limit, a redirect that leads to itself, a redirect out
// of the web, addresses that are no web address and a server that does not answer. A text of any
// length, even an empty one, would count as true here, so only nullopt passes.
TEST_F(NetworkTest, ReportsEveryKindOfFailure) {
    const std::string failures[] = {
        server.url("/missing"),
        server.serve("/broken", "sorry", 500),
        server.serve("/huge", std::string(Network::MAX_TEXT_BYTES + 1, 'x')),
        server.redirect("/loop", "/loop"),
        server.redirect("/escape", "file:///etc/passwd"),
        "file:///etc/passwd",
        "",
        support::DEAD_ADDRESS,
    };
    for (const std::string& address : failures) EXPECT_FALSE(getText(address)) << address;
}

TEST_F(NetworkTest, RefusesAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSignedTls);
    EXPECT_FALSE(getText(impostor.serve("/text", "secret")));
    // The refusal has to come during the handshake, before a request with its path is sent.
    EXPECT_TRUE(impostor.requests().empty());

    // A client that skips the verification does get the text, which shows that the certificate and
    // not a broken server caused the refusal above.
    httplib::SSLClient credulous("127.0.0.1", impostor.port());
    credulous.enable_server_certificate_verification(false);
    EXPECT_TRUE(credulous.Get("/text"));
}

TEST_F(NetworkTest, DecodesPicturesAndRefusesOtherFiles) {
    const Bytes png = assets::shell::icon();
    const auto picture = getPicture(server.serve("/icon", png));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 256);

    // Starts with the valid icon and fills up with zero bytes to one byte above the limit, so that
    // size is the reason for the refusal.
    std::string padded(png.begin(), png.end());
    padded.resize(Network::MAX_PICTURE_BYTES + 1);
    EXPECT_FALSE(getPicture(server.serve("/padded", padded)));
    EXPECT_FALSE(getPicture(server.serve("/text", "no picture")));
}

TEST_F(NetworkTest, GivesUpOnceAfterFifteenSeconds) {
    server.hold();
    const Subscription download = request(server.serve("/late", "late"));
    // The request has to be at the server first, so that the silence tested is that of a connected
    // server.
    ASSERT_TRUE(pollUntil([&] { return !server.requests().empty(); }));
    network.poll(14'999);
    EXPECT_TRUE(reports.empty());
    network.poll(15'000);
    EXPECT_THAT(reports, ElementsAre(std::nullopt));

    server.release();
    // Later polls must go on from here, as pollUntil would otherwise take the network back to time
    // 0.
    now = 15'000;
    EXPECT_EQ(getText(server.serve("/next", "next")), "next");
}

TEST_F(NetworkTest, RunsSixAtOnceAndGivesACancelledPlaceToTheNext) {
    server.hold();
    std::vector<Subscription> downloads;
    for (int i = 0; i < 9; ++i) downloads.push_back(request(server.serve("/text", "text")));
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() >= 6; }));
    // Leaves a seventh request time to arrive wrongly; without the pause the count could be read
    // too early.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.requests().size(), 6);

    // The first download is under way and gives up its place, while the last is still queued. Nine
    // requests less two leave seven reports. The server sees eight, because the first had already
    // reached it and the last never does.
    downloads.front().reset();
    downloads.back().reset();
    ASSERT_TRUE(pollUntil([&] { return server.requests().size() == 7; }));
    server.release();
    finish();
    EXPECT_EQ(reports, std::vector<Text>(7, "text"));
    EXPECT_EQ(server.requests().size(), 8);
}

TEST_F(NetworkTest, ACallbackMayCancelOthersAndAskAgain) {
    Subscription second;
    // The callback replaces the very Subscription it runs under and cancels its neighbour. This
    // works because the report comes from a poll, when the variable has long been initialised.
    Subscription first = network.getText("", [&](const Text&) {
        second.reset();
        first = request(server.serve("/again", "again"));
    });
    second = request("");
    finish();
    EXPECT_THAT(reports, ElementsAre("again"));
}

TEST_F(NetworkTest, NeitherPollingNorEndingWaitsForANameLookUp) {
    const auto start = std::chrono::steady_clock::now();
    {
        Network doomed;
        const Subscription download =
            doomed.getText("http://" + std::string(SLOW_HOST), [](const Text&) { FAIL(); });
        doomed.poll(0);
        // Waits until the look-up is truly in progress, so that the next poll and the destructor
        // both meet it unfinished.
        ASSERT_TRUE(support::eventually([] { return slowLookUpBegan.load(); }));
        doomed.poll(0);
    }
    // Half of the look-up's five seconds leaves room for a slow machine and still exposes a wait
    // for the resolver.
    EXPECT_LT(std::chrono::steady_clock::now() - start, SLOW_LOOK_UP / 2);
}

class TcpSocketTest : public NetworkTest {
protected:
    // Listeners are attached after connect() returns, so the outcome must not be reported before a
    // later poll.
    void connect(int port) {
        socket = network.connect("localhost", port);
        listeners[0] = socket->connected.connect([this] { notices.push_back("connected"); });
        listeners[1] = socket->closed.connect([this] { notices.push_back("closed"); });
        listeners[2] = socket->failed.connect([this](auto&) { notices.push_back("failed"); });
        listeners[3] = socket->received.connect([this](auto& bytes) { notices.push_back(bytes); });
    }

    bool awaitNotices(std::size_t count) {
        return pollUntil([&] { return notices.size() == count; });
    }

    support::TcpPeer peer;
    std::unique_ptr<TcpSocket> socket;
    std::array<Subscription, 4> listeners;
    std::vector<std::string> notices;
};

TEST_F(TcpSocketTest, TalksBothWaysUntilThePeerCloses) {
    // 16 MiB, meant to exceed what the system buffers take at once, so that the rest has to be
    // sent by later polls.
    const std::string moreThanFits(16 << 20, 'x');
    connect(peer.port());
    // Sent before the connection stands; the socket has to keep it and deliver it ahead of later
    // data.
    socket->send("early\n");
    ASSERT_TRUE(awaitNotices(1));
    EXPECT_TRUE(socket->isConnected());
    peer.accept();
    socket->send(moreThanFits);
    EXPECT_TRUE(pollUntil([&] { return peer.received() == "early\n" + moreThanFits; }));

    peer.send("goodbye");
    peer.close();
    // The bytes sent before the close must be reported before "closed".
    ASSERT_TRUE(awaitNotices(3));
    EXPECT_THAT(notices, ElementsAre("connected", "goodbye", "closed"));
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(TcpSocketTest, ReportsARefusalAndMayBeDestroyedByTheListener) {
    connect(1);
    // Destroys the socket while its own signal is being delivered. This listener was attached
    // last, after the one that records the notice.
    const Subscription destroyer = socket->failed.connect([&](auto&) { socket.reset(); });
    ASSERT_TRUE(awaitNotices(1));
    EXPECT_THAT(notices, ElementsAre("failed"));
}

}  // namespace
}  // namespace platform
