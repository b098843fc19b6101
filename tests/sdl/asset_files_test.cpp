// The game's files through SDL's file access: whole and exact; folders, named
// pipes and missing files refused at once; and a movie found from a relative
// assets folder as an app package lays it out.

#include <sys/stat.h>

#include <fstream>

#include "platform/sdl/sdl_asset_files.hpp"
#include "tests/sdl/sdl_fixture.hpp"

namespace hrx::test {
namespace {

TEST(SdlAssetFiles, ReadsWholeFilesAndRefusesWhatIsNotAFile) {
    TempDir dir("asset_files");
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i % 251);  // past one read chunk, with NULs
    std::ofstream(dir.file("data.bin"), std::ios::binary) << bytes;
    std::ofstream(dir.file("empty.json"), std::ios::binary);
    std::filesystem::create_directories(dir.path / "folder");
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);

    struct Case {
        std::string path;
        FileRead result;
        std::string text, why;
    };
    const Case cases[] = {
        {dir.file("data.bin"), FileRead::Ok, bytes, ""},
        {(dir.path / "folder" / ".." / "data.bin").string(), FileRead::Ok, bytes, ""},
        {dir.file("empty.json"), FileRead::Ok, "", ""},
        {dir.file("missing.json"), FileRead::Missing, "", ""},
        {dir.file("folder"), FileRead::Unreadable, "", "is a directory"},
        {dir.file("pipe"), FileRead::Unreadable, "", "is not a regular file"},
    };
    SdlAssetFiles files;
    for (const Case& c : cases) {
        std::string text = "stale", why;
        EXPECT_EQ(files.read(c.path, text, why), c.result) << c.path;
        EXPECT_EQ(text, c.text) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
        EXPECT_EQ(files.exists(c.path), c.result == FileRead::Ok) << c.path;
    }
}

TEST(SdlAssetFiles, AMovieLoadsFromARelativeAssetsFolder) {
    ASSERT_EQ(chdir(HRX_TEST_DATA), 0);
    EXPECT_EQ(sdl_asset_path("./test_movie/library.json"), "test_movie/library.json");
    TempDir store("relative");
    SdlPlatform platform(SdlPlatform::Options{store.path, {}});
    TestbedState state;
    Runtime rt(platform, ".", 1);
    rt.register_code(make_testbed_code(state));
    ASSERT_NO_THROW(rt.start_movie("test_movie"));
    EXPECT_TRUE(rt.take_faults().empty());
}

}  // namespace
}  // namespace hrx::test
