/*
 * Covers the module's ways to the outside: web requests, links, stored texts and a text socket.
 * Requests and sockets run against local peers, and their events arrive while the test polls the
 * runtime, so each test waits for a known outcome before it looks at the log. The log then shows
 * both what was called and that nothing else was.
 */
#include <gmock/gmock.h>

#include "core/test_module.h"
#include "core/types/ajax_object.h"
#include "core/types/net_socket.h"
#include "core/utils/data_utils.h"
#include "core/utils/link_utils.h"
#include "support/network_wait.h"
#include "support/tcp_peer.h"
#include "support/temporary_folder.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::UnorderedElementsAre;

TEST(AjaxObject, CallsOneOfItsCallbacksUnlessItIsGone) {
    support::LoopbackServer server;
    Rig rig;
    Log log;
    const auto done = [&](const std::string& text) { log.push_back("done " + text); };
    const auto failed = [&](const std::string& text) { log.push_back("failed " + text); };
    const AjaxObject found(rig.module(), server.serve("/text", "hello"), "unsent", done, failed);
    // A 404 counts as a failure, and the callback gets an empty text, not the "sorry" that the
    // server sent with it.
    const AjaxObject missing(rig.module(), server.serve("/gone", "sorry", 404), "", done, failed);
    const AjaxObject unheard(rig.module(), support::DEAD_ADDRESS, "", done, nullptr);
    // This temporary is destroyed at the end of the statement, before anything is polled. It still
    // counts among the four, but neither calls back nor reaches the server, which sees "/text"
    // once.
    AjaxObject(rig.module(), server.url("/text"), "", done, failed);
    EXPECT_EQ(AjaxObject::count(rig.module()), 4);

    ASSERT_TRUE(support::finishDownloads(rig.device.runtime()));
    EXPECT_THAT(log, UnorderedElementsAre("done hello", "failed "));
    EXPECT_THAT(server.requests(), UnorderedElementsAre("/text", "/gone"));
}

TEST(LinkUtils, OpensWebAddressesOnly) {
    platform::HeadlessDevice device;
    LinkUtils::open(device.runtime(), "https://a.example/?b=$(c)");
    LinkUtils::open(device.runtime(), "file:///bin/sh");
    EXPECT_THAT(device.openedLinks(), ElementsAre("https://a.example/?b=$(c)"));
}

TEST(DataUtils, KeepsTextsInTheModulesOwnStoreAcrossARestart) {
    const support::TemporaryFolder folder;
    // The temporary Rig is gone at the end of this statement, so the one below opens the folder as
    // a restarted program would.
    DataUtils::set(Rig({.dataDir = folder.path()}).module(), "key", "text");

    const Rig rig({.dataDir = folder.path()});
    Module& module = rig.module();
    EXPECT_TRUE(DataUtils::is(module, "key"));
    EXPECT_EQ(DataUtils::get(module, "key", "default"), "text");
    DataUtils::remove(module, "key");
    EXPECT_EQ(DataUtils::get(module, "key", "default"), "default");
    EXPECT_EQ(DataUtils::get(module, "key"), "");

    DataUtils::set(module, "key", "text");
    // The store is chosen by DIR_SHARED at each call, so a change of the option hides the text
    // that was just set.
    module.options.DIR_SHARED = "other";
    EXPECT_FALSE(DataUtils::is(module, "key"));
}

class NetSocketTest : public ::testing::Test {
protected:
    // The listeners are added before the first poll, so that the first event, "connect" or an
    // error, is already recorded.
    void connect(int port) {
        socket.emplace(device.runtime(), "127.0.0.1", port);
        for (const char* type : {"connect", "close", "message", "error", "error_security"}) {
            socket->eventDispatcher.addEventListener(type, recorder.handler());
        }
        awaitEvents(1);
    }

    // Takes the total since the start of the test, not the number of new events. The match is
    // exact, so if one poll delivers more than the total asked for, the wait fails. A failed
    // ASSERT leaves only this function, and the test goes on.
    void awaitEvents(std::size_t count) {
        ASSERT_TRUE(support::eventually([&] {
            device.runtime().pollServices();
            return log.size() == count;
        }));
    }

    void record(const Event& event) {
        log.emplace_back(event.type);
        if (const auto* carrier = dynamic_cast<const EventData*>(&event)) {
            log.back() += " " + std::any_cast<std::string>(carrier->data);
        }
    }

    platform::HeadlessDevice device;
    support::TcpPeer peer;
    Log log;
    Probe recorder{[this](Event& event) { record(event); }};
    std::optional<NetSocket> socket;
};

TEST_F(NetSocketTest, PassesTextBothWaysWithoutCuttingACharacter) {
    connect(peer.port());
    EXPECT_TRUE(socket->isConnect());
    peer.accept();
    socket->send("one\n");
    socket->send("two");
    EXPECT_TRUE(support::eventually([&] { return peer.received() == "one\ntwo"; }));

    // The euro sign is E2 82 AC. Its first two bytes are held back, so the first message is "5 "
    // and the whole character comes once AC has arrived.
    peer.send("5 \xE2\x82");
    awaitEvents(2);
    peer.send("\xAC");
    peer.close();
    awaitEvents(4);
    EXPECT_THAT(log, ElementsAre("connect", "message 5 ", "message \xE2\x82\xAC", "close"));
}

TEST_F(NetSocketTest, DeliversACharacterCutShortBeforeTheClose) {
    connect(peer.port());
    peer.accept();
    // The rest of the character does not come, so the two bytes held back are delivered as they
    // are, ahead of the close.
    peer.send("\xE2\x82");
    peer.close();
    awaitEvents(3);
    EXPECT_THAT(log, ElementsAre("connect", "message \xE2\x82", "close"));
}

TEST_F(NetSocketTest, DoesNothingOnceCleared) {
    connect(peer.port());
    peer.accept();
    peer.send("unheard");
    // From here on neither the text already sent by the peer nor the closing may be reported, and
    // nothing more goes out.
    socket->clear();
    socket->send("unsent");
    socket->close();
    device.frames(2);
    EXPECT_FALSE(socket->isConnect());
    EXPECT_EQ(peer.received(), "");
    EXPECT_THAT(log, ElementsAre("connect"));
}

TEST_F(NetSocketTest, SaysWhyItCouldNotConnect) {
    connect(1);
    EXPECT_THAT(log, ElementsAre(MatchesRegex("error .+")));
}

}  // namespace
}  // namespace core::testing
