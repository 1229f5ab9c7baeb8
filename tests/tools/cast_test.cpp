/*
 * Checks that readCast refuses an avatar that differs from an earlier one only in its colours and
 * a missing star, and a colour that the palette lacks.
 */
#include "tools/avatars/cast.h"

#include "source_folder.h"

namespace avatars {
namespace {

using CastTest = SourceFolderTest;

TEST_F(CastTest, RefusesRecolouringsAndUnknownColours) {
    // Reads only when the matcher calls it, so each check sees the files last written.
    const auto read = [&] { readCast(folder); };
    write("palette.txt", "red d6402f\nblue 2f7fd1");

    write("cast.txt",
          "sheriff sun:red  oval:red  - stetson:red  vest:red  - - - - - - - star\n"
          "deputy  sun:blue oval:blue - stetson:blue vest:blue - - - - - - - -\n");
    EXPECT_THAT(read, failsWith("cast.txt:2: deputy looks too much like sheriff"));

    write("cast.txt", "sheriff sun:red:puce - - - - - - - - - - - -");
    EXPECT_THAT(read, failsWith("cast.txt:1: the palette has no puce"));
}

}  // namespace
}  // namespace avatars
