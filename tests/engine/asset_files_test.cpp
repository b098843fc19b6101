// Movies read through the platform's files, as an app package serves them:
// nothing of the movie is on disk where the runtime looks.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/movie_loader.hpp"
#include "engine/runtime.hpp"
#include "platform/headless/headless_platform.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;

// The test movie served from memory under "pkg/", recording every path asked.
class PackagedFiles : public AssetFiles {
  public:
    // Reads the whole movie folder into memory. A file's key is its path relative to the movie,
    // with the prefix in front: library.json becomes "pkg/test_movie/library.json".
    PackagedFiles() {
        for (auto& entry : fs::recursive_directory_iterator(fs::path(HRX_TEST_DATA) / "test_movie"))
            if (entry.is_regular_file()) {
                auto name =
                    "pkg/test_movie/" + fs::relative(entry.path(), fs::path(HRX_TEST_DATA) / "test_movie").string();
                std::string why;
                local_files().read(entry.path().string(), files_[name], why);
            }
    }
    // The path is looked up exactly as given, so "./pkg/test_movie/library.json" would be missing.
    // The loader therefore has to ask for paths in their normal form.
    FileRead read(const std::string& path, std::string& text, std::string&) const override {
        asked.insert(path);
        auto it = files_.find(path);
        if (it == files_.end()) return FileRead::Missing;
        text = it->second;
        return FileRead::Ok;
    }
    bool exists(const std::string& path) const override {
        asked.insert(path);
        return files_.count(path) > 0;
    }
    // Mutable because read and exists are const in the interface but still record what they were
    // asked.
    mutable std::set<std::string> asked;

  private:
    std::map<std::string, std::string> files_;
};

class PackagedPlatform : public HeadlessPlatform {
  public:
    const AssetFiles& asset_files() const override { return files; }
    PackagedFiles files;
};

TEST(AssetFiles, AMovieLoadsFromThePlatformsFilesInTheirNormalForm) {
    // A real "pkg" folder in the working directory could let reads from disk pass unnoticed.
    ASSERT_FALSE(fs::exists("pkg"));
    PackagedPlatform platform;
    TestbedState state;
    Runtime rt(platform, "./pkg", 1);
    rt.register_code(make_testbed_code(state));
    ASSERT_NO_THROW(rt.start_movie("test_movie"));
    EXPECT_TRUE(platform.files.asked.count("pkg/test_movie/library.json"));
    // rfind with position 0 tests the start of the path. The runtime was given "./pkg", so a path
    // that kept the "./" would fail here.
    for (auto& path : platform.files.asked) EXPECT_EQ(path.rfind("pkg/test_movie/", 0), 0u) << path;
}

TEST(AssetFiles, AFileThePackageLacksIsAFaultNamingIt) {
    PackagedPlatform platform;
    Runtime rt(platform, "pkg", 1);
    try {
        rt.start_movie("no_movie");
        FAIL() << "a movie the package lacks started";
    } catch (const MovieError& e) {
        ASSERT_EQ(e.faults().size(), 1u);
        // Through the package files an absent library reads as "no such file", under the path
        // inside the package.
        EXPECT_EQ(e.faults()[0], "pkg/no_movie/library.json: cannot be read (no such file)");
    }
}

}  // namespace
}  // namespace hrx::test
