/*
 * Packs tiny SVG files into an atlas of 8 by 5 pixels and checks the pixels, the list of files
 * read and the messages for faulty input. The fixture writes sources that refer to one another,
 * and pack() adds a manifest and runs the packer on it. Most faults are tables of an input and the
 * message expected for it, so a new case is one more row.
 */
#include "source_folder.h"
#include "tools/packer/atlas.h"

namespace packer {
namespace {

std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">)" + body + "</svg>";
}

class PackerTest : public SourceFolderTest {
protected:
    PackerTest() {
        // "pair" is a red pixel at the top left and a blue one at the bottom right, with the other
        // two clear. The red one comes from a second file, so drawing game/dots.svg follows two
        // references in a row. "broken" and "bare" are there to be refused.
        write("shared/dots.svg", svg(R"(<g id="pair"><use href="shared/red.svg#dot"/>
                                          <rect x="1" y="1" width="1" height="1" fill="#00f"/></g>
                                        <g id="broken"><use href="shared/red.svg#gone"/></g>
                                        <g id="bare"><use href="#pair"/></g>)"));
        write("shared/red.svg", svg(R"(<rect id="dot" width="1" height="1" fill="#f00"/>)"));
        write("game/dots.svg", svg(R"(<use href="shared/dots.svg#pair"/>)"));
    }

    Picture pack(const std::string& regions) {
        write("game/manifest.txt", "atlas 0 8 5  # a comment\n" + regions);
        return packAtlas(readManifest(folder / "game/manifest.txt", folder), 0, renderer);
    }

    Renderer renderer{folder};
};

std::vector<std::string> asLetters(const Picture& picture) {
    // Colours are alpha, red, green, blue. at() throws for a colour not listed, so a blurred edge
    // fails the test as well.
    const std::map<std::uint32_t, char> letters{{0, '.'}, {0xffff0000, 'R'}, {0xff0000ff, 'B'}};
    std::vector<std::string> rows(picture.size().height);
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x) rows[y] += letters.at(picture.pixel(x, y));
    }
    return rows;
}

TEST_F(PackerTest, RepeatsEdgesOnePixelOutwardsWithinTheAtlas) {
    // Region 0 has room on each side, so its red corner grows to 2 by 2 pixels up and to the left,
    // and its blue one down and to the right. Region 1 touches the top and the right of the atlas,
    // where the repeats are cut off: its red grows only to the left and its blue only downwards.
    const Picture atlas = pack("region 0 0 2 2 2 2 dots.svg\nregion 1 0 6 0 2 2 dots.svg");
    EXPECT_THAT(asLetters(atlas), testing::ElementsAre(".....RR.",  //
                                                       ".RR....B",  //
                                                       ".RR....B",  //
                                                       "...BB...",  //
                                                       "...BB..."));
}

TEST_F(PackerTest, ReportsSharedFilesAsInputsHoweverIndirect) {
    // The manifest names one file; the other two are reached through references.
    pack("region 0 0 0 0 2 2 dots.svg");
    EXPECT_THAT(renderer.inputs(),
                testing::UnorderedElementsAre(folder / "game/dots.svg", folder / "shared/dots.svg",
                                              folder / "shared/red.svg"));
}

TEST_F(PackerTest, RefusesBadManifestsNamingTheFile) {
    const std::string first = "region 0 0 0 0 2 2 dots.svg\n";
    // The columns after "region" are its number, atlas, x, y, width, height and source. At x = 7 a
    // width of 2 ends at 9, past the atlas's 8. Regions at (0, 0) and (3, 3) leave a gap of 1 px,
    // too little for both to repeat their edges. A missing number belongs to no single line, so
    // that message gives none.
    const std::pair<std::string, std::string> cases[] = {
        {"region 0 0 0 0 3 2 dots.svg", "dots.svg: is 2 x 2, but the manifest says 3 x 2"},
        {"region 0 0 0 0 2 2 lost.svg", "lost.svg: no such file"},
        {"region 0 0 0 0 2 2 avatar:7", "avatar_7.svg: no such file"},
        {"region 0 0 7 0 2 2 dots.svg", "manifest.txt:2: dots.svg reaches outside"},
        {"region 0 0 0 4 2 2 dots.svg", "manifest.txt:2: dots.svg reaches outside"},
        {"region 0 1 0 0 2 2 dots.svg", "manifest.txt:2: dots.svg names no atlas"},
        {first + "region 1 0 1 1 2 2 next.svg", "next.svg is within 2 px of region 0"},
        {first + "region 1 0 3 3 2 2 next.svg", "next.svg is within 2 px of region 0"},
        {first + "region 0 0 4 0 2 2 dots.svg", "manifest.txt:3: region 0 is listed twice"},
        {first + "region 2 0 4 0 2 2 dots.svg", "manifest.txt: region 1 is missing"},
        {"region 0 0 -1 0 2 2 dots.svg", "manifest.txt:2: '-1' is not a whole number"},
        {"region 0 0 0 0 2 dots.svg", "manifest.txt:2: expected 8 columns"},
        {"regoin 0 0 0 0 2 2 dots.svg", "manifest.txt:2: 'regoin' is not"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { pack(fault.first); }, failsWith(fault.second));
}

TEST_F(PackerTest, RefusesBrokenSourcesNamingTheFile) {
    // The message names the file being drawn, even where the bad reference lies in a shared file.
    // "bare" is refused although "pair" is in the same file, because its reference names no file.
    // The row with url(#sky) needs the longer raw string delimiter, as its text contains a bracket
    // followed by a quote.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<use href="shared/lost.svg#pair"/>)", "refers to shared/lost.svg#pair"},
        {R"(<use href="shared/dots.svg#trio"/>)", "refers to shared/dots.svg#trio"},
        {R"(<use href="shared/dots.svg#broken"/>)", "refers to shared/red.svg#gone"},
        {R"(<use href="shared/dots.svg#bare"/>)", "refers to #pair"},
        {R"-(<rect fill="url(#sky)"/>)-", "refers to #sky"},
        {"<g>", "Error on line 1"},
    };
    for (const auto& [body, message] : cases) {
        write("bad.svg", svg(body));
        EXPECT_THAT(([&] {
                        // A new Renderer for each case, so that nothing is carried over from the
                        // previous bad.svg.
                        Renderer(folder).render({folder / "bad.svg", {2, 2}});
                    }),
                    failsWith("bad.svg: " + message));
    }
}

}  // namespace
}  // namespace packer
