/*
 * Runs the start screen against a loopback server that offers a list of games and their pictures,
 * and checks which cells appear, where they lead and what bad, slow or oversized answers do. A
 * test serves its list first and passes the address to a Rig, which starts the download. It then
 * waits with awaitAll, or with awaitList when pictures are still held back. With hold() and
 * release() a test decides whether an answer arrives before or after a tap or an unload.
 */
#include "assets/embedded.h"
#include "launcher/app/dialogs/dialog_buttons.h"
#include "launcher/app/dialogs/dialogs.h"
#include "launcher/app/launcher/catalog_games/catalog_games.h"
#include "launcher/app/launcher/catalog_games/catalog_item.h"
#include "launcher/app/launcher/screen_buttons.h"
#include "launcher/config/images.h"
#include "launcher/launcher_rig.h"
#include "support/network_wait.h"
#include "support/tcp_peer.h"

namespace launcher::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// What an empty catalogue shows. The comparison is exact, so a sixth image or a real picture among
// them fails it.
const std::vector<int> FIVE_PLACEHOLDERS(5, IMAGE_EMPTY_CELL);
constexpr int PICTURE_SIDE = 72;

class Catalogue : public ::testing::Test {
protected:
    static Scenario asking(const std::string& address) {
        return {.answers = {{"GAME_NAME", "brindleDuel"}},
                .settings = {address, "https://social.example/sharer.php"}};
    }
    // Each entry ends with a comma, so the list has one before its closing bracket. Strict JSON
    // forbids that, but the catalogue has to accept it.
    Scenario listing(const std::string& entries) {
        return asking(server.serve("/api.php", "{\n\"games\" : [\n" + entries + "\n]\n}"));
    }

    /// Pretty-printed. Further members start with a comma.
    std::string entry(const std::string& name, const std::string& more = "") const {
        return "{ \"name\" : \"" + name + "\" ,\n\t\"image\" : \"" + picture + "\" " + more +
               "\r\n},";
    }

    // A failed ASSERT in these helpers leaves only the helper, and the calling test goes on.
    static void awaitAll(Rig& rig) { ASSERT_TRUE(support::finishDownloads(rig.device.runtime())); }
    // Waits for the cells alone. With a picture held back, awaitAll could not finish.
    static void awaitList(Rig& rig) {
        ASSERT_TRUE(support::eventually([&] {
            rig.device.frames();
            return !rig.all<CatalogItem>().empty();
        }));
    }

    static Texts names(const Rig& rig) {
        Texts found;
        for (const CatalogItem* cell : rig.all<CatalogItem>()) found.push_back(cell->game_name);
        return found;
    }

    support::LoopbackServer server;
    // Needs the server, so it must be declared after it. entry() reads the address when called, so
    // a test can change it between entries.
    std::string picture = server.serve("/poster.png", assets::shell::advert_close());
};

TEST_F(Catalogue, AsksNobodyWithoutAnAddress) {
    Rig rig;
    EXPECT_EQ(core::AjaxObject::count(rig.module()), 0);
    EXPECT_EQ(imagesOf(rig.the<CatalogGames>()), FIVE_PLACEHOLDERS);
}

TEST_F(Catalogue, ListsTheOtherVisibleGamesThatHaveAPicture) {
    // Left out are the game itself, an entry without a picture, values that are no objects, and a
    // "visible" of "1" or of an array. The boolean true, the text "true" and a missing member all
    // show the game, even one with an empty name.
    Rig rig(listing(entry("a") + entry("brindleDuel") + entry("b", R"(,"visible":true)") +
                    entry("hidden", R"(,"visible":"1")") + entry("odd", R"(,"visible":["true"])") +
                    entry("blank", R"(,"image":"")") + "7,[]," +
                    entry("", R"(,"visible":"true")")));
    awaitAll(rig);
    EXPECT_THAT(names(rig), ElementsAre("a", "b", ""));
    // Three games, filled up with placeholders to a row of five.
    EXPECT_THAT(rig.the<CatalogGames>().children, SizeIs(5));
    for (CatalogItem* cell : rig.all<CatalogItem>()) EXPECT_EQ(cell->get_width(), PICTURE_SIDE);
    // The three cells share one picture address, which is fetched once.
    EXPECT_THAT(server.requests(), ElementsAre("/api.php", "/poster.png"));
}

TEST_F(Catalogue, WrapsAfterFiveCellsAndStopsAtItsLimit) {
    std::string entries;
    for (int i = 0; i < 5000; ++i) entries += entry(std::to_string(i));
    // The game's own entry comes after 5000 others, far beyond the cell limit, and its link must
    // still be found.
    Rig rig(listing(entries + entry("brindleDuel", R"(,"link":"https://games.example/")")));
    awaitAll(rig);
    const auto& cells = rig.the<CatalogGames>().children;
    ASSERT_THAT(cells, SizeIs(CatalogGames::MOST_CELLS));
    // The positions fit columns 117.4 apart that start at 10. Cell 4 ends the first row at 10 + 4
    // * 117.4 = 479.6, and cell 6 is second in the next row at 10 + 117.4 = 127.4.
    EXPECT_NEAR(cells[4]->x, 479.6, 1e-9);
    EXPECT_NEAR(cells[6]->x, 127.4, 1e-9);
    EXPECT_NEAR(cells[6]->y, 108.4, 1e-9);
    EXPECT_EQ(rig.module().current_game_link, "https://games.example/");
}

TEST_F(Catalogue, ATapOpensOnlyAWebAddress) {
    Rig rig(listing(entry("a", R"(,"link":"https://games.example/a%020b")") + entry("b") +
                    entry("c", R"(,"link":"javascript:void 0")") +
                    entry("d", R"(,"link":"file:///etc/passwd")")));
    awaitAll(rig);
    // Taps the placeholder too. Of the five cells, one has a web address, and the others must do
    // nothing.
    for (const auto& cell : rig.the<CatalogGames>().children) rig.tap(*cell);
    EXPECT_THAT(rig.device.openedLinks(), ElementsAre("https://games.example/a%20b"));
    EXPECT_THAT(rig.device.sounds(), IsEmpty());
}

TEST_F(Catalogue, TheGamesOwnEntryGivesTheShareLink) {
    // Held before the Rig starts, so the first tap on the button comes while no link is known.
    server.hold();
    Rig rig(listing(R"({"name":"brindleDuel","link":"https://old.example/"},
                       {"name":"brindleDuel","link":"https://games.example/?a=\u044f b&c~"})"));
    rig.tap<ButtonLike>();
    EXPECT_THAT(rig.device.openedLinks(), IsEmpty());

    server.release();
    awaitAll(rig);
    rig.tap<ButtonLike>();
    // The second of the two own entries wins. Its link is escaped as a query value: an unescaped &
    // would end the u parameter early.
    EXPECT_THAT(
        rig.device.openedLinks(),
        ElementsAre("https://social.example/sharer.php"
                    "?u=https%3A%2F%2Fgames.example%2F%3Fa%3D%D1%8F%20b%26c~&t=brindleDuel"));
}

TEST_F(Catalogue, ABadAnswerLeavesThePlaceholders) {
    // Left open so that the cases below can close it, cut it short or pad it. The lists behind
    // /error and /huge are complete, so only the status and the size can rule them out.
    const std::string list = R"({"games":[)" + entry("a");
    for (const std::string& address : {
             support::DEAD_ADDRESS,
             std::string("file:///etc/passwd"),
             server.serve("/error", list + "]}", 500),
             server.serve("/html", "<style>p{top:0}</style><p>Oops], {sorry}}</p>"),
             server.serve("/cut", list),
             server.serve("/text", R"({"games":"none"})"),
             server.serve("/deep", list + std::string(100'000, '[')),
             server.serve("/huge", list + std::string(2 << 20, ' ') + "]}"),
         }) {
        Rig rig(asking(address));
        awaitAll(rig);
        EXPECT_THAT(names(rig), IsEmpty()) << address;
        EXPECT_EQ(imagesOf(rig.the<CatalogGames>()), FIVE_PLACEHOLDERS) << address;
        // The game's name is needed to read a list, so an unasked question shows that the answer
        // was not used as one.
        EXPECT_THAT(rig.sent("LAUNCHER_SEND_GAME_NAME"), IsEmpty()) << address;
    }
}

TEST_F(Catalogue, ACellWithABadPictureKeepsItsPlaceholderAndItsLink) {
    std::string enormous(assets::shell::icon().begin(), assets::shell::icon().end());
    // A real picture padded to one byte over the limit, so that its size is what counts against
    // it.
    enormous.resize(platform::Network::MAX_PICTURE_BYTES + 1);
    std::string entries;
    for (const std::string& address : {server.url("/missing.png"), std::string("file:///dev/zero"),
                                       server.serve("/enormous.png", enormous),
                                       server.serve("/cut.png", assets::shell::icon().first(99))}) {
        picture = address;
        entries += entry("a", R"(,"link":"https://games.example/")");
    }
    Rig rig(listing(entries));
    awaitAll(rig);
    EXPECT_EQ(imagesOf(rig.the<CatalogGames>()), FIVE_PLACEHOLDERS);
    rig.tap<CatalogItem>();
    EXPECT_THAT(rig.device.openedLinks(), SizeIs(1));
}

TEST_F(Catalogue, ManyLargePicturesCannotFillTheMemory) {
    const assets::Atlas largest = assets::gamePictures().atlases.front();
    std::string entries;
    for (const std::string name : {"a", "b", "c"}) {
        // The same bytes under three addresses, so that each counts as a picture of its own.
        picture = server.serve("/" + name, largest.png);
        entries += entry(name);
    }
    Rig rig(listing(entries));
    awaitAll(rig);
    // Two of the three get their picture. The third keeps another width, as it would go beyond
    // what may be held at once.
    EXPECT_EQ(std::ranges::count(rig.all<CatalogItem>(), largest.width, &core::Clip::get_width), 2);
}

TEST_F(Catalogue, ASlowServerHoldsNothingUpAndItsLateAnswerIsDropped) {
    server.hold();
    Rig rig(listing(entry("a")));
    rig.tap<ButtonPlay>();
    EXPECT_EQ(rig.the<DialogOpponents>().alpha, 1);

    // The request must have reached the server before the unload, or there would be no late answer
    // to drop.
    ASSERT_TRUE(support::eventually([&] { return !server.requests().empty(); }));
    rig.unload();
    server.release();
    awaitAll(rig);
    EXPECT_THAT(rig.sent("LAUNCHER_SEND_GAME_NAME"), IsEmpty());
}

TEST_F(Catalogue, AnAnswerThatNeverEndsIsGivenUp) {
    support::TcpPeer endless;
    Rig rig(asking("http://127.0.0.1:" + std::to_string(endless.port()) + "/api.php"));
    endless.accept();
    // The JSON is complete, but without a Content-Length the answer ends only when the connection
    // closes, and it stays open.
    endless.send("HTTP/1.1 200 OK\r\n\r\n{\"games\":[" + entry("a") + "]}");
    rig.tap<ButtonPlay>();
    EXPECT_EQ(rig.the<DialogOpponents>().alpha, 1);
    EXPECT_TRUE(rig.device.runtime().network().isBusy());

    // Moves the device's clock past the limit, so the test does not wait in real time.
    rig.device.frameAfter(platform::Network::TIMEOUT_MS);
    EXPECT_FALSE(rig.device.runtime().network().isBusy());
    EXPECT_EQ(imagesOf(rig.the<CatalogGames>()), FIVE_PLACEHOLDERS);
    EXPECT_THAT(names(rig), IsEmpty());
}

TEST_F(Catalogue, APictureMayOutliveItsCell) {
    // A second server, so that the list can arrive while the picture is held back.
    support::LoopbackServer slow;
    picture = slow.serve("/poster.png", assets::shell::advert_close());
    slow.hold();
    Rig rig(listing(entry("a")));
    awaitList(rig);
    auto& catalogue = rig.the<CatalogGames>();
    // An empty text removes the cell while its picture is still on the way.
    catalogue.add_items("");
    slow.release();
    awaitAll(rig);
    EXPECT_EQ(imagesOf(catalogue), FIVE_PLACEHOLDERS);

    catalogue.add_items(R"({"games":[)" + entry("b") + "]}");
    // Nothing is awaited here: the picture that arrived after its first cell had gone serves the
    // new one at once.
    EXPECT_EQ(rig.the<CatalogItem>().get_width(), PICTURE_SIDE);
}

TEST_F(Catalogue, APictureMayOutliveTheScreen) {
    support::LoopbackServer slow;
    picture = slow.serve("/poster.png", assets::shell::advert_close());
    slow.hold();
    Rig rig(listing(entry("a")));
    awaitList(rig);
    rig.unload();
    slow.release();
    awaitAll(rig);
    // A picture that arrives after the unload must not leave a texture behind, since no screen
    // remains to free it.
    EXPECT_EQ(rig.device.textureCount(), 0);
}

}  // namespace
}  // namespace launcher::testing
