// Pictures as drawing decodes them: an undrawable one is told with its file
// and why, and leaves nothing allocated behind (this test runs with leak
// checking on in the sanitizer build).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/imaging/image_decoder.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;

// Writes each table entry to its own path in a temporary directory, wraps that path in a
// GraphicAsset and hands it to can_decode. An entry whose error is null must decode; for the rest
// the call must return false and leave both the full path and the expected reason in its error
// string. The checks are EXPECTs, so the loop goes on after a failed one and still reaches the
// removal of the directory.
TEST(Pictures, AnUndrawablePictureIsToldAndLeavesNothingBehind) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;  // "" : a directory in its place
        const char* error;  // nullptr : it draws
    };
    const std::string ns = "xmlns=\"http://www.w3.org/2000/svg\"";
    // The NUL case builds its byte with std::string(1, '\0'), since a plain literal turned into a
    // std::string would end at the NUL and lose the rest of the tag.
    const Case cases[] = {
        {"an SVG with a size", "a.svg",
         "<svg " + ns + " width=\"10\" height=\"8\"><rect width=\"4\" height=\"4\"/></svg>", nullptr},
        {"an SVG with a viewBox only", "b.svg", "<svg " + ns + " viewBox=\"0,0 10 8\"/>", nullptr},
        {"random bytes", "c.svg", "\x01\x02 not a picture \xff", "not an SVG picture"},
        {"an SVG without a size", "d.svg", "<svg " + ns + "><g/></svg>", "not an SVG picture"},
        {"an SVG of no width", "e.svg", "<svg " + ns + " width=\"0\" height=\"8\"/>", "not an SVG picture"},
        {"an SVG sized by shares", "f.svg", "<svg " + ns + " width=\"100%\" height=\"100%\"/>", "not an SVG picture"},
        {"a PNG of random bytes", "g.png", "\x89PNG but nothing more", "cannot read picture"},
        // Found by fuzzing: sizes that SDL_image's reader does not see.
        {"a tag cut by a NUL byte", "i.svg",
         std::string("<svg " + ns + " width=\"40\" height=\"40\" x=\"", 0) + std::string(1, '\0') +
             "\"><rect width=\"4\" height=\"4\"/></svg>",
         "not an SVG picture"},
        {"a size in a comment", "j.svg", "<!-- <svg width=\"10\" height=\"8\"> --><svg " + ns + "/>",
         "not an SVG picture"},
        {"a size inside another value", "k.svg", "<svg " + ns + " id=\"a width='10' height='8'\"/>",
         "not an SVG picture"},
        {"a viewBox ending before the size", "l.svg", "<svg " + ns + " viewBox=\"0 0\" width=\"10\" height=\"8\"/>",
         "not an SVG picture"},
        {"a negative width beside a viewBox", "m.svg",
         "<svg " + ns + " width=\"-5\" height=\"8\" viewBox=\"0 0 10 8\"/>", "not an SVG picture"},
        {"a size beyond the 127th attribute", "o.svg",
         "<svg " + ns +
             [] {
                 std::string many;
                 // Each turn adds one empty attribute with its own leading space, a0 to a129. With
                 // xmlns before them, width comes 132nd and height 133rd.
                 for (int i = 0; i < 130; ++i) many += " a" + std::to_string(i) + "=\"\"";
                 return many;
             }() +
             " width=\"10\" height=\"8\"/>",
         "not an SVG picture"},
        {"a size in defs", "p.svg", "<defs><svg width=\"10\" height=\"8\"/></defs><svg " + ns + "/>",
         "not an SVG picture"},
        {"a closed tag name", "q.svg", "<svg/ width=\"10\" height=\"8\">", "not an SVG picture"},
        {"a size given again by an inner svg", "n.svg",
         "<svg " + ns + " width=\"10\" height=\"8\"><svg width=\"0\"/></svg>", "not an SVG picture"},
        {"a directory", "h.svg", "", "is a directory"},
    };
    // The process id keeps test programs running side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("hrx_pictures_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = dir / c.file;
        // Empty bytes mark the directory case. The stream in the other branch is a temporary that
        // closes at the end of its statement, so the bytes are written out before can_decode opens
        // the file.
        if (c.bytes.empty()) fs::create_directory(file);
        else std::ofstream(file, std::ios::binary) << c.bytes;
        GraphicAsset g{c.file, file.string(), 10, 8};
        // A new string for each case, so a reason left by an earlier picture cannot satisfy the
        // searches below.
        std::string error;
        EXPECT_EQ(can_decode(g, error), c.error == nullptr) << error;
        if (c.error) {
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hrx::test
