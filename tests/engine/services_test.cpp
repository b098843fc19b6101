// The services the runtime offers the game besides the timeline: random,
// stores, sounds, lifecycle, sub-movies.

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/engine/test_movie_fixture.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;

// Two runtimes with seed 7 must agree draw by draw. Seed 8 only has to part from them somewhere in
// the 1000 draws, because a single draw may coincide by chance.
TEST(Services, RandomIsSeededAndInTheUnitInterval) {
    HeadlessPlatform p;
    Runtime a(p, HRX_TEST_DATA, 7), b(p, HRX_TEST_DATA, 7), c(p, HRX_TEST_DATA, 8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double r = a.random();
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        EXPECT_EQ(r, b.random());
        differs = differs || r != c.random();
    }
    EXPECT_TRUE(differs);
}

TEST(Services, ScriptedDrawsComeFirstThenTheSeededSequenceGoesOn) {
    HeadlessPlatform p;
    Runtime scripted(p, HRX_TEST_DATA, 7), plain(p, HRX_TEST_DATA, 7);
    // One seeded draw is taken from each runtime before the script is set. After the five scripted
    // values the next three draws still match those of plain, so scripted draws use up nothing of
    // the seeded sequence.
    EXPECT_EQ(scripted.random(), plain.random());
    scripted.script_random({0.25, 0.999, 1.0, -0.5, std::nan("")});
    // Outside [0, 1) (and not a number) reads as 0: a draw never picks past a list's end.
    for (double want : {0.25, 0.999, 0.0, 0.0, 0.0}) EXPECT_EQ(scripted.random(), want);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scripted.random(), plain.random()) << "the seeded sequence goes on";
}

TEST(Services, AStoreReachesItsFolderOnlyOnFlush) {
    fs::path dir = fs::temp_directory_path() / ("hrx_engine_store_" + std::to_string(getpid()));
    // Process ids come round again, so a folder left by an earlier run could already hold the key
    // and make the first lookup below succeed.
    fs::remove_all(dir);
    {
        HeadlessPlatform p(dir);
        Runtime rt(p, HRX_TEST_DATA, 1);
        KeyValueStore& so = rt.open_store("HRX");
        EXPECT_EQ(&so, &rt.open_store("HRX")) << "one store per name";
        so.set("save_scene_name", "scene_04");
        {
            // A second platform on the same folder sees only what is on disk, so its empty answer
            // shows that set() has so far changed memory alone.
            HeadlessPlatform other(dir);
            EXPECT_FALSE(KeyValueStore(other.stores(), "HRX").get("save_scene_name"));
        }
        EXPECT_TRUE(so.flush());
    }
    HeadlessPlatform later(dir);
    EXPECT_EQ(KeyValueStore(later.stores(), "HRX").get("save_scene_name"), "scene_04");

    // The text stops before the value. The unnamed stream closes at the end of this statement, so
    // the bytes are on disk before the next platform reads them.
    std::ofstream(FileStoreBackend(dir).file_of("HRX")) << "{\"save_scene_name\": ";
    HeadlessPlatform broken(dir);
    EXPECT_FALSE(KeyValueStore(broken.stores(), "HRX").get("save_scene_name")) << "a broken file is an empty store";
    fs::remove_all(dir);
}

TEST(Services, SoundsAreLoggedAndUnknownOnesAreFaults) {
    TestMovie m;
    SoundChannel loop = m.rt.play_sound("test_movie", "BEEP", 2147483647);
    m.rt.stop_sound(loop);
    m.rt.set_volume(1.5);
    // An unknown name gives channel 0 and one fault. It adds nothing to the sound log or to the
    // plays the platform receives.
    EXPECT_EQ(m.rt.play_sound("test_movie", "NOPE"), 0);
    EXPECT_EQ(m.rt.take_sound_log(), std::vector<std::string>{"BEEP"});
    ASSERT_EQ(m.platform.audio_.plays.size(), 1u);
    EXPECT_EQ(m.platform.audio_.plays[0].times, 2147483647);
    EXPECT_EQ(m.platform.audio_.stopped, std::vector<SoundChannel>{loop});
    // The volume asked for was 1.5, which reaches the platform limited to 1.
    EXPECT_EQ(m.platform.audio_.volume, 1);
    EXPECT_EQ(m.rt.take_faults().size(), 1u);
}

TEST(Services, LifecycleEventsReachTheirHandlersInOrder) {
    TestMovie m;
    std::vector<std::string> seen;
    m.rt.on_activate([&] { seen.push_back("activate"); });
    m.rt.on_deactivate([&] {
        seen.push_back("deactivate");
        // The rate set while deactivating still stands after activate(), so a game that slows down
        // in the background must set its own rate again.
        m.rt.set_frame_rate(0.01);
    });
    m.rt.on_key([&](Key k) { seen.push_back(k == Key::Back ? "back" : k == Key::Home ? "home" : "other"); });
    m.rt.deactivate();
    m.rt.key(Key::Back);
    m.rt.key(Key::Home);
    m.rt.activate();
    m.rt.exit();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "back", "home", "activate"}));
    EXPECT_DOUBLE_EQ(m.rt.frame_rate(), 0.01);
    EXPECT_TRUE(m.platform.exited);
    EXPECT_EQ(m.rt.architecture(), "x86_64");
}

// A key taken first reaches no handler; one left goes on to all of them.
TEST(Services, AKeyTakenFirstReachesNoHandler) {
    const struct {
        bool taken;
        int handled;
    } cases[] = {{true, 0}, {false, 2}};
    for (auto c : cases) {
        TestMovie m;
        int offered = 0, handled = 0;
        // The return value decides: true ends the key's way here, false passes it on to both
        // on_key handlers. The first handler is asked once in either case.
        m.rt.on_key_first([&](Key) {
            ++offered;
            return c.taken;
        });
        m.rt.on_key([&](Key) { ++handled; });
        m.rt.on_key([&](Key) { ++handled; });
        m.rt.key(Key::Back);
        EXPECT_EQ(offered, 1) << c.taken;
        EXPECT_EQ(handled, c.handled) << c.taken;
    }
}

TEST(Services, ASubMovieLoadsAsAnEventOfItsOwn) {
    TestMovie m;
    std::shared_ptr<Clip> loaded;
    bool done = false;
    m.rt.load_movie("test_movie", [&](std::shared_ptr<Clip> root, const std::string& error) {
        EXPECT_EQ(error, "");
        loaded = root;
        done = true;
    });
    EXPECT_FALSE(done) << "not inside the call";
    // No time passes, yet the load is delivered: it waits for the runtime's next turn, not for a
    // delay. Code after load_movie() therefore can't count on the clip being there.
    m.rt.advance_ms(0);
    ASSERT_TRUE(done);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->class_name(), "TestRoot");
    // The caller gets a root that is built but belongs to no stage, and has to add it before it
    // shows.
    EXPECT_FALSE(loaded->on_stage());
    EXPECT_NE(loaded->clip("button"), nullptr) << "built and through its frame 1";
}

}  // namespace
}  // namespace hrx::test
