/*
 * Holds the replay tool, the sample models, the palette and the documents against what the system
 * draws. A picture is compared by its colour numbers, pixel by pixel, so a moved pixel fails while
 * a change of palette alone does not. The replay tool runs as a process of its own and must give
 * the same screen as the same keys typed into a Rig. The document tests take keys and example
 * files from the docs, so those have to change together with the drawing code.
 */
#include <png.h>

#include <sstream>

#include "support/rig.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

const fs::path PICTURES = PROJECT / "docs/pictures";

// The attributes of a picture that the replay tool wrote.
std::vector<Attribute> read_png(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // One entry a pixel. The size is compared further down, before libpng writes into this buffer.
    std::vector<Attribute> pixels(SCREEN_WIDTH * SCREEN_HEIGHT);
    std::array<Rgb, 256> colours{};
    // An unreadable file gives an empty result, which cannot equal a screen, so the comparison
    // fails.
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    // Set after the header is read, because that step fills in the file's own format. The
    // colour-mapped format asks for indices, which is what the screen holds, and not for mixed
    // colours.
    image.format = PNG_FORMAT_RGB_COLORMAP;
    if (image.width * image.height != pixels.size()) return {};
    png_image_finish_read(&image, nullptr, pixels.data(), 0, colours.data());
    return pixels;
}

bool is_picture_of(const fs::path& file, const Rig& rig) {
    return std::ranges::equal(read_png(file), rig.machine.screen.pixels());
}

TEST(Replay, WritesTheScreenAndPrintsItsLastRows) {
    Rig rig;
    rig.type({"EN", "TB1", "VX", "1"});
    const auto [status, output, errors] =
        rig.folder.run("printf 'EN\\nTB1\\nVX\\n1\\n' | '" REPLAY_PROGRAM "' out.png");
    EXPECT_EQ(status, 0);
    // Four rows of 80 characters, each with its line end.
    EXPECT_EQ(output.size(), 4 * 81);
    EXPECT_THAT(output, testing::StartsWith(rig.row(27)));
    EXPECT_TRUE(is_picture_of(rig.folder.path / "out.png", rig));
    // The signature takes 8 bytes, the chunk's length and name 8, width and height 4 each. Byte 24
    // is therefore the bit depth and byte 25 the colour type.
    EXPECT_EQ(contents_of(rig.folder.path / "out.png").substr(24, 2), "\x08\x03")
        << "8-bit indexed";
}

TEST(Replay, FailsWhenTheSystemDoesOrThePictureCannotBeWritten) {
    const Folder folder;
    EXPECT_EQ(folder.run("'" REPLAY_PROGRAM "' nowhere/out.png </dev/null").status, 1);

    // Here the picture could be written, and it is the system that fails, with its message on the
    // error output.
    const auto [status, output, errors] =
        folder.run("rm data/start.txt; '" REPLAY_PROGRAM "' out.png </dev/null");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors, "START.EXE: FILE NOT FOUND (error 53): data\\start.txt\n");
}

TEST(Samples, EveryModelLoadsKeepsClearOfTheGroundColourAndIsDecorated) {
    for (const auto& entry : fs::directory_iterator{PROJECT / "data"}) {
        const std::string label = entry.path().stem();
        // A model's file is named by a two-letter type, a hyphen and a name: OY-hut is typed as OY
        // and hut. Files without that hyphen are passed over.
        if (label[2] != '-') continue;
        SCOPED_TRACE(label);
        Rig rig;
        rig.type({"FC", "1", "EN", "HCHT", "TR3", label.substr(0, 2), label.substr(3)});
        const Picture plain = rig.picture();
        EXPECT_GT(plain.colours().size(), 1);
        EXPECT_EQ(plain.count(8), 0);
        rig.type({"ZG"});
        EXPECT_TRUE(rig.in_hub());
        EXPECT_NE(rig.picture(), plain);
    }
}

TEST(Samples, ThePaletteIsMadeFromItsSource) {
    const std::string tools = PROJECT / "tools";
    // cmp fails on the first differing byte, so the stored palette has to be made again whenever
    // its source or the tool changes.
    const auto made = Folder{}.run("'" + tools + "/make-palette' '" + tools +
                                   "/dusk-palette.txt' made.pal && cmp made.pal data/dusk.pal");
    EXPECT_EQ(made.status, 0) << made.errors;
}

// After a change that is meant to move pixels, run tools/draw-pictures and look at the result.
TEST(Documents, EveryPictureIsWhatItsKeysDraw) {
    // Gathered over all the pictures, each program once, so the count below holds for the whole
    // set and not for one picture.
    std::set<std::string> started;
    for (const auto& entry : fs::directory_iterator{PICTURES}) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path());
        Rig rig;
        rig.press(contents_of(fs::path{entry.path()}.replace_extension(".keys")));
        EXPECT_TRUE(rig.in_view() || rig.in_hub());
        EXPECT_TRUE(is_picture_of(entry.path(), rig));
        for (const std::string& program : rig.take_trail()) started.insert(program);
    }
    started.erase("VORSTAL");
    EXPECT_EQ(started.size(), 22) << "between them the pictures start every program";
}

TEST(Documents, TheExamplesOfTheFileFormatsWork) {
    const std::string page = contents_of(PROJECT / "docs/files.md"), opening = "```text\n";
    Files examples;
    std::size_t start = 0;
    // Each search goes on from the block before, so these names must stand in the order of the
    // page's examples.
    for (const char* name : {"start.txt", "OY-hut.txt", "zembo-hut.txt", "zembo-g.txt"}) {
        start = page.find(opening, start) + opening.size();
        examples[name] = page.substr(start, page.find("```", start) - start);
    }
    Rig rig{examples};
    rig.type({"EN", "FILL", "ZA", "hut"});
    EXPECT_THAT(rig.picture().colours(), testing::IsSupersetOf({5, 7, 12, 15}));
    rig.type({"FILL", "ZG"});
    EXPECT_EQ(rig.picture().colours(), (std::set{7, 8, 15}));
}

// Each row of the tour's table has keys in backticks, and then the picture that they give.
TEST(Documents, TheReadmesTourGivesItsPictures) {
    std::istringstream readme{contents_of(PROJECT / "README.md")};
    // One Rig for the whole table: a row goes on from where the row above left the system.
    Rig rig;
    int steps = 0;
    for (std::string line; std::getline(readme, line);) {
        if (!line.starts_with("| `")) continue;
        // Only the first cell holds keys. Reading to one backtick and then to the next gives the
        // words between them, so a cell with `EN` `TR3` types EN and then TR3.
        std::istringstream keys{line.substr(0, line.find('|', 1))};
        for (std::string gap, word;
             std::getline(keys, gap, '`') && std::getline(keys, word, '`');) {
            rig.type({word});
        }
        const std::size_t picture = line.find("docs/pictures/");
        EXPECT_TRUE(
            is_picture_of(PROJECT / line.substr(picture, line.find('"', picture) - picture), rig))
            << line;
        ++steps;
    }
    // Without this the test would pass if the table's form changed and no row was recognised.
    EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace tovrik
