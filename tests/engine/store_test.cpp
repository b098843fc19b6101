// Saved data on a device that damages files: a store file broken in any way
// gives what can still be read of it, is kept under a name of its own before
// a save can replace it, and a save that cannot be written leaves the old one.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

// Gives a test an empty folder and removes it at the end. The name depends on the process id
// alone, so two of these alive at once in one process would share a folder and the first to end
// would delete it for both. Tests that loop over cases make one inside the loop body for that
// reason.
class StoreFolder {
  public:
    StoreFolder() : dir_(fs::temp_directory_path() / ("hrx_store_test_" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~StoreFolder() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }
    // The backend is asked for the path, so the tests follow its naming rule; for "HRX" it ends in
    // HRX.store.json.
    fs::path file() const { return FileStoreBackend(dir_).file_of("HRX"); }
    // The ending is added after the whole file name, so the suffix "-2" gives
    // HRX.store.json.unreadable-2.
    fs::path kept(const std::string& suffix = "") const { return file().string() + ".unreadable" + suffix; }
    // Binary mode keeps the bytes as given, and the unnamed stream is closed on return, so a store
    // opened next reads the full text.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        // A directory is listed in no fixed order. The sort is by text and not by number, so a
        // name ending in -100 comes before one ending in -97.
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    fs::path dir_;
};

// A missing file and an empty one both give an empty text, so a test that cares whether a file
// exists checks names() or fs::exists() as well.
std::string text_of(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

TEST(Store, ADamagedFileGivesWhatCanBeReadAndIsKeptAside) {
    // One damaged text, the members that must survive it, and a piece of the fault message it must
    // cause.
    struct Case {
        const char* what;
        std::string text;
        Values read;
        const char* fault;
    };
    // Readable members stand before or after the damage, to show that reading goes on past a bad
    // member where its end can be found. Faults count members from 1, so a broken second name is
    // "member 2". The two length cases go one byte over: 65 against 64 for a name, 4097 against
    // 4096 for a value. The noise case passes its length of 4, since its leading zero byte would
    // otherwise end the string at once.
    const Case cases[] = {
        {"a value of the wrong type",
         R"({"save_game_state": "saved", "save_scene_name": "scene_02", "volume": 3})",
         {{"save_game_state", "saved"}, {"save_scene_name", "scene_02"}},
         "the value of \"volume\" is not a text"},
        {"a lone surrogate escape",
         R"({"save_scene_name": "scene_02", "player": "\ud800", "save_game_state": "saved"})",
         {{"save_game_state", "saved"}, {"save_scene_name", "scene_02"}},
         "the value of \"player\" is not valid JSON"},
        {"an invalid UTF-8 byte",
         "{\"player\": \"\xff\", \"save_scene_name\": \"scene_02\"}",
         {{"save_scene_name", "scene_02"}},
         "the value of \"player\" is not valid JSON"},
        {"a value holding braces and quotes",
         R"({"notes": {"a": "}\"", "b": [1, "]"]}, "save_scene_name": "scene_03"})",
         {{"save_scene_name", "scene_03"}},
         "the value of \"notes\" is not a text"},
        {"a broken name",
         R"({"save_scene_name": "scene_02", "\x": "1"})",
         {{"save_scene_name", "scene_02"}},
         "the name of member 2 is not valid JSON"},
        {"cut off inside a value",
         R"({"save_scene_name": "scene_04", "save_game_state": "sa)",
         {{"save_scene_name", "scene_04"}},
         "it ends inside member 2"},
        {"cut off after a member",
         R"({"save_scene_name": "scene_04",)",
         {{"save_scene_name", "scene_04"}},
         "it ends inside member 2"},
        {"text after the object",
         R"({"save_scene_name": "scene_04"} {})",
         {{"save_scene_name", "scene_04"}},
         "text after the end of the object"},
        // Beyond what the game writes, so never saved back past what it reads.
        {"more members than a store holds",
         [] {
             std::string t = R"({"save_scene_name": "scene_05")";
             // Together with the scene name this makes 100001 members. The scene name comes first
             // and so falls within the 48 that are read.
             for (int i = 0; i < 100000; ++i) t += ",\"" + std::to_string(i) + "\": \"\"";
             return t + "}";
         }(),
         {{"save_scene_name", "scene_05"}},
         "it holds more than 64 members; only the first 48 are read"},
        {"a name longer than a store holds",
         R"({"save_scene_name": "scene_05", ")" + std::string(65, 'k') + R"(": ""})",
         {{"save_scene_name", "scene_05"}},
         "the name of member 2 is longer than 64 bytes"},
        {"a value longer than a store holds",
         R"({"notes": ")" + std::string(4097, 'v') + R"(", "save_scene_name": "scene_05"})",
         {{"save_scene_name", "scene_05"}},
         "the value of member 1 is longer than 4096 bytes"},
        {"not an object", R"(["scene_02"])", {}, "not a JSON object"},
        {"empty", "", {}, "not a JSON object"},
        {"binary noise", std::string("\x00\x9c\xff{", 4), {}, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFolder folder;
        folder.write(c.text);
        FileStoreBackend backend(folder.dir());
        KeyValueStore store(backend, "HRX");
        for (auto& [k, v] : c.read) EXPECT_EQ(store.get(k), v) << k;
        // The first case holds volume as the number 3, which must read as absent and not be turned
        // into the text "3".
        EXPECT_FALSE(store.get("volume"));
        EXPECT_NE(store.read_fault().find(c.fault), std::string::npos) << store.read_fault();
        EXPECT_EQ(text_of(folder.kept()), c.text) << "kept byte for byte";
        // Opening a damaged store copies the file aside and does not move it, so a game that never
        // saves leaves the original where it was.
        EXPECT_EQ(text_of(folder.file()), c.text) << "left in place until a save replaces it";

        KeyValueStore again(backend, "HRX");
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"HRX.store.json", "HRX.store.json.unreadable"}))
            << "the same bytes are kept once";
        // In the first two cases this value was already read from the damaged file, so set()
        // changes nothing, and flush() must still write a sound file over the damaged one. The
        // same value also keeps the loop over c.read below true.
        store.set("save_game_state", "saved");
        ASSERT_TRUE(store.flush());
        KeyValueStore after(backend, "HRX");
        EXPECT_EQ(after.read_fault(), "");
        EXPECT_EQ(after.get("save_game_state"), "saved");
        for (auto& [k, v] : c.read) EXPECT_EQ(after.get(k), v) << "what could be read is saved again";
        EXPECT_EQ(text_of(folder.kept()), c.text) << "the save leaves the kept copy";
    }
}

TEST(Store, ADamagedFileIsKeptBesideEarlierOnes) {
    StoreFolder folder;
    FileStoreBackend backend(folder.dir());
    // Opening the store is what makes the copy. The third text repeats the first, so it matches
    // the copy already kept and no "-3" appears.
    for (const char* text : {"{\"a\": 1}", "{\"a\": 2}", "{\"a\": 1}"}) {
        folder.write(text);
        KeyValueStore store(backend, "HRX");
    }
    EXPECT_EQ(text_of(folder.kept()), "{\"a\": 1}");
    EXPECT_EQ(text_of(folder.kept("-2")), "{\"a\": 2}");
    EXPECT_FALSE(fs::exists(folder.kept("-3")));

    // However many copies an older game left, the newest few are kept and
    // the save goes on.
    for (int n = 3; n <= 100; ++n) std::ofstream(folder.kept("-" + std::to_string(n))) << n;
    // The folder now holds a plain copy and the numbers 2 to 100. The new copy takes the number
    // after the highest, 101, and then only the five newest stay, 97 to 101; the plain name counts
    // as the oldest and goes too.
    folder.write("{\"a\": 3}");
    KeyValueStore store(backend, "HRX");
    EXPECT_EQ(text_of(folder.kept("-101")), "{\"a\": 3}");
    EXPECT_EQ(folder.names(),
              (std::vector<std::string>{"HRX.store.json", "HRX.store.json.unreadable-100",
                                        "HRX.store.json.unreadable-101", "HRX.store.json.unreadable-97",
                                        "HRX.store.json.unreadable-98", "HRX.store.json.unreadable-99"}));
    store.set("save_scene_name", "scene_03");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(backend, "HRX").get("save_scene_name"), "scene_03");
}

// Opening a named pipe for reading normally waits until a writer comes, so a store that opened
// whatever it found under its file name would hang in the second case. The directory case has a
// folder inside it, so it is not empty and a plain remove would not clear it.
TEST(Store, SomethingElseInPlaceOfTheFileIsMovedAsideWithoutWaiting) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* fault;
        fs::file_type kept_as;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "is a directory",
         fs::file_type::directory},
        {"a named pipe with no writer", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is a named pipe",
         fs::file_type::fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFolder folder;
        c.make(folder.file());
        FileStoreBackend backend(folder.dir());
        KeyValueStore store(backend, "HRX");
        EXPECT_EQ(store.read_fault(), c.fault);
        // symlink_status looks at the entry without opening it, so the check itself can't wait on
        // the pipe. The unchanged type shows that the thing was moved, not read and copied.
        EXPECT_EQ(fs::symlink_status(folder.kept()).type(), c.kept_as);
        store.set("save_scene_name", "scene_05");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KeyValueStore(backend, "HRX").get("save_scene_name"), "scene_05");
    }
}

TEST(Store, ASaveThatCannotBeWrittenLeavesTheOldOneAndNoTemporaryFile) {
    StoreFolder folder;
    // Left to itself, the file-size limit's signal would end the program at
    // the write.
    auto previous = ::signal(SIGXFSZ, SIG_DFL);
    FileStoreBackend backend(folder.dir());
    KeyValueStore store(backend, "HRX");
    store.set("save_scene_name", "scene_01");
    ASSERT_TRUE(store.flush());
    const std::string old_text = text_of(folder.file());

    // A full disk, as the file size limit makes it: writes stop short.
    store.set("save_scene_name", std::string(4096, 'x'));
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. The copied hard limit must stay as it is, because an
    // ordinary process can't raise it again once it is lowered.
    rlimit small = saved;
    // 100 bytes can't hold the new value of 4096, while that value is still within the length a
    // store reads back, so the failure comes from the write and not from the store's own limit.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is held in a variable and checked only after the limit and the signal handler are
    // put back, because both apply to the whole process, including test output sent to a file.
    bool flushed = store.flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(text_of(folder.file()), old_text);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"HRX.store.json"});

    // The path runs through a regular file, so no folder can be made there. flush() must report
    // this even though nothing was set.
    FileStoreBackend nowhere(folder.file() / "below_a_file");
    EXPECT_FALSE(KeyValueStore(nowhere, "HRX").flush()) << "a folder that cannot be made";
}

// The first backend keeps its claim on the folder between writes, for as long as it lives. A
// second one is refused even within the same process; it may read, and says on stderr that it will
// not save.
TEST(Store, OneProgramAtATimeSavesIntoAFolder) {
    StoreFolder folder;
    FileStoreBackend first(folder.dir());
    ASSERT_TRUE(first.write("HRX", {{"save_scene_name", "scene_02"}}));
    {
        FileStoreBackend second(folder.dir());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(second.write("HRX", {{"save_scene_name", "scene_09"}}));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("plays on without saving"), std::string::npos);
        EXPECT_EQ(second.read("HRX").values.at("save_scene_name"), "scene_02") << "it still reads the save";
    }
    // The second backend has ended by now, and its end must not take the first one's claim away.
    EXPECT_TRUE(first.write("HRX", {{"save_scene_name", "scene_03"}}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"HRX.store.json"}) << "no temporary file stays";
}

TEST(Store, ALinkAtATemporaryNameIsNeverFollowed) {
    StoreFolder folder;
    const fs::path victim = folder.dir() / "victim.txt";
    std::ofstream(victim) << "untouched";
    // The old fixed temporary name, and what a program that ended mid-save
    // leaves behind.
    for (const char* name : {"HRX.store.json.new", "HRX.store.json.new-1-1"})
        fs::create_symlink(victim, folder.dir() / name);
    FileStoreBackend backend(folder.dir());
    ASSERT_TRUE(backend.write("HRX", {{"save_scene_name", "scene_04"}}));
    EXPECT_EQ(text_of(victim), "untouched");
    // The save must be a file of its own. Had a link been renamed into place, the text could look
    // right while later saves went to the victim.
    EXPECT_EQ(fs::symlink_status(folder.file()).type(), fs::file_type::regular);
    // Other users of the device get no right to read the save.
    EXPECT_EQ((fs::status(folder.file()).permissions() & fs::perms::others_read), fs::perms::none);
    // Both leftover links are gone after the save, and the file they pointed to stays.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"HRX.store.json", "victim.txt"}));
}

// A watcher hears each change of its own key, a value set anew included,
// and nothing of a value set again unchanged or of other keys.
TEST(Store, AWatcherHearsEachChangeOfItsKeyOnly) {
    MemoryStoreBackend backend;
    KeyValueStore store(backend, "HRX_settings");
    std::vector<std::string> heard;
    // The watcher holds a reference to heard, so heard is declared before the call and must
    // outlive any later set().
    store.watch("language", [&heard](const std::string& value) { heard.push_back(value); });
    store.set("language", "fr");
    store.set("language", "fr");
    store.set("sound", "off");
    store.set("language", "en");
    store.set("language", "");
    // Four calls set the language, but the second "fr" changes nothing, so three are heard. The
    // empty text after "en" counts as a change like any other.
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "en", ""}));

    // This store has no language yet. An absent value and an empty one are different states, so
    // setting "" here must reach the watcher.
    KeyValueStore fresh(backend, "HRX_other");
    fresh.watch("language", [&heard](const std::string& value) { heard.push_back("fresh " + value); });
    fresh.set("language", "");
    EXPECT_EQ(heard.back(), "fresh ") << "a first value is a change, even an empty one";
}

}  // namespace
}  // namespace hrx::test
