// Sound through SDL_mixer on the dummy driver, saves under the prefs folder,
// web addresses, and the window's message when there is no display.

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/store.hpp"
#include "tests/sdl/sdl_fixture.hpp"

namespace hrx::test {
namespace {

// BEEP is asked to play 1000 times on the second channel, so it cannot run out before playing() is
// checked. The single one may already be over by then, which is why nothing is asked of it.
TEST(SdlSound, PlayLoopStopAndVolumeFollowTheGame) {
    TempDir dir("sound");
    SdlMovie movie(dir.path);
    SdlAudio& audio = movie.platform.sdl_audio();
    ASSERT_TRUE(audio.device_open()) << "SDL_AUDIODRIVER=dummy gives a device";

    SoundChannel once = movie.rt.play_sound("test_movie", "BEEP", 1);
    SoundChannel looped = movie.rt.play_sound("test_movie", "BEEP", 1000);
    // Zero is the answer for a sound that did not start, as the tests without a device show, so a
    // real channel has to differ from it.
    ASSERT_NE(once, 0);
    ASSERT_NE(looped, 0);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(audio.playing(looped));
    movie.rt.stop_sound(looped);
    EXPECT_FALSE(audio.playing(looped));
    movie.rt.stop_sound(looped);  // stopping twice is harmless

    for (double v : {0.0, 0.5, 1.0}) {
        movie.rt.set_volume(v);
        // Passing -1 asks SDL_mixer for the volume without changing it. With MIX_MAX_VOLUME at
        // 128, a game volume of 0.5 has to read back as 64 for both the sounds and the music.
        EXPECT_EQ(Mix_MasterVolume(-1), int(v * MIX_MAX_VOLUME));
        EXPECT_EQ(Mix_VolumeMusic(-1), int(v * MIX_MAX_VOLUME));
    }
    // A volume above 1 is expected to be held at full: 7 * 128 would be 896, far outside the
    // mixer's range.
    movie.rt.set_volume(7);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

// The device mixes in the format of every sound the game ships, so each
// loads as it is: not resampled, not widened to stereo, no bigger than its file.
TEST(SdlSound, TheShippedSoundsAreInTheDevicesOwnFormat) {
    SdlAudio audio;
    ASSERT_TRUE(audio.device_open());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the device has been opened, so 1 means that this audio
    // object's opening is the one being described.
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    std::vector<std::filesystem::path> sounds;
    for (auto& f : std::filesystem::directory_iterator(HRX_ASSETS "/HRX_Android/sounds")) sounds.push_back(f.path());
    // An empty folder would let the loop below pass without checking a single sound.
    ASSERT_FALSE(sounds.empty());
    for (auto& path : sounds) {
        SCOPED_TRACE(path.string());
        SDL_AudioSpec file{};
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        ASSERT_TRUE(SDL_LoadWAV(path.c_str(), &file, &data, &bytes)) << SDL_GetError();
        // The spec and the byte count were copied out by SDL_LoadWAV, so the samples can be freed
        // before the comparisons.
        SDL_FreeWAV(data);
        EXPECT_EQ(file.freq, rate);
        EXPECT_EQ(file.channels, channels);
        EXPECT_EQ(file.format, format);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_TRUE(chunk) << Mix_GetError();
        // Mix_LoadWAV converts to the device's format while loading. A mono file widened to stereo
        // would have twice the bytes, so equal lengths show that nothing grew.
        EXPECT_EQ(chunk->alen, bytes);
        Mix_FreeChunk(chunk);
    }
}

TEST(SdlSound, AMissingSoundFileIsNamedAndPlaysNothing) {
    SdlAudio audio;
    ASSERT_TRUE(audio.device_open());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.load("x", "/no/such/sound.wav"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/no/such/sound.wav"), std::string::npos);
    // The failed load leaves no sound under "x", and playing the name gives the "nothing started"
    // channel.
    EXPECT_EQ(audio.play("x", 1), 0);
}

TEST(SdlSound, WithoutAnAudioDeviceTheGameRunsSilent) {
    ScopedEnv env;
    // SDL reads this variable when audio starts, so it has to be set before the movie builds its
    // platform.
    env.set("SDL_AUDIODRIVER", "no_such_driver");
    testing::internal::CaptureStderr();
    TempDir dir("silent");
    SdlMovie movie(dir.path);
    // Taken before any sound is asked for, so both messages come from setting up the movie and not
    // from a failed play.
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open the audio device"), std::string::npos) << err;
    EXPECT_NE(err.find("runs silent"), std::string::npos) << err;
    EXPECT_FALSE(movie.platform.sdl_audio().device_open());
    EXPECT_EQ(movie.rt.play_sound("test_movie", "BEEP", 1), 0);
    movie.rt.tap({150, 150});  // the button's handler plays a sound
    EXPECT_EQ(movie.state.taps, 1);
}

// The store as the game uses it: SDL's prefs folder under XDG_DATA_HOME.
struct PrefsStore {
    TempDir home{"prefs"};
    ScopedEnv env;
    // Members are built in the order they are declared, so the temporary folder already exists
    // when its path goes into the environment.
    PrefsStore() { env.set("XDG_DATA_HOME", home.path.c_str()); }
    // SDL makes the prefs folder from two names, both HRX here; the third HRX is the name given to
    // KeyValueStore below.
    std::filesystem::path file() const { return home.path / "HRX" / "HRX" / "HRX.store.json"; }
    // Each call builds a new platform and a new store, so the answer comes from the file on disk
    // and not from what an earlier save left in memory.
    std::optional<std::string> saved_scene() {
        SdlPlatform platform;
        KeyValueStore store(platform.stores(), "HRX");
        return store.get("save_scene_name");
    }
    void save(const std::string& scene) {
        SdlPlatform platform;
        KeyValueStore store(platform.stores(), "HRX");
        store.set("save_game_state", "saved");
        store.set("save_scene_name", scene);
        // An ASSERT in a helper returns from the helper alone; the test that called save() goes
        // on, marked as failed.
        ASSERT_TRUE(store.flush());
    }
};

TEST(SdlStore, SavesLiveInThePrefsFolderAndSurviveAnInterruptedSave) {
    PrefsStore prefs;
    EXPECT_EQ(prefs.saved_scene(), std::nullopt);
    prefs.save("scene_03");
    ASSERT_TRUE(std::filesystem::exists(prefs.file()));
    EXPECT_EQ(prefs.saved_scene(), "scene_03");

    // A crash between writing the new file and renaming it over the old one.
    auto leftover = prefs.file();
    // += extends the file name itself, giving HRX.store.json.new next to the store; /= would have
    // made a path below it.
    leftover += ".new";
    // The text stops in the middle of a string, as a cut-off write would. The temporary stream
    // closes at the end of the statement, so the bytes are on disk for the next read.
    std::ofstream(leftover) << "{\"save_scene_name\": \"scene_0";
    EXPECT_EQ(prefs.saved_scene(), "scene_03");
    prefs.save("scene_04");
    EXPECT_EQ(prefs.saved_scene(), "scene_04");
}

TEST(SdlStore, AGarbageStoreCountsAsNoSaveAndIsReported) {
    PrefsStore prefs;
    // Nothing has been saved yet, and an ofstream does not create missing folders.
    std::filesystem::create_directories(prefs.file().parent_path());
    // The cases include bytes that are no JSON at all and valid JSON of the wrong shape: a list at
    // the top level, and a number where the scene's name should be a string.
    for (const char* garbage : {"\x01\x02 not json", "[\"a list\"]", "{\"save_scene_name\": 3}", ""}) {
        std::ofstream(prefs.file(), std::ios::trunc) << garbage;
        testing::internal::CaptureStderr();
        EXPECT_EQ(prefs.saved_scene(), std::nullopt) << garbage;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(prefs.file().string()), std::string::npos) << err;
    }
}

TEST(SdlStore, WithoutAPrefsFolderSavesLastTheSession) {
    ScopedEnv env;
    // SDL falls back from XDG_DATA_HOME to a folder under HOME, so either one alone would still
    // give it a place for the prefs.
    env.set("XDG_DATA_HOME", nullptr).set("HOME", nullptr);
    testing::internal::CaptureStderr();
    SdlPlatform platform;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no folder for saved games"), std::string::npos);
    KeyValueStore store(platform.stores(), "HRX");
    store.set("save_scene_name", "scene_02");
    EXPECT_TRUE(store.flush());
    // A second store object finds the value, so flush() handed it to the platform's stores, which
    // keep it as long as the platform lives.
    EXPECT_EQ(KeyValueStore(platform.stores(), "HRX").get("save_scene_name"), "scene_02");
}

TEST(SdlPlatformServices, WebAddressesReachTheBrowserOpenerAndNothingElseDoes) {
    TempDir bin("opener");
    std::string log = bin.file("opened.txt");
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream opener(bin.file("xdg-open"));
        opener << "#!/bin/sh\necho \"$1\" >> " << log << "\n";
    }
    std::filesystem::permissions(bin.file("xdg-open"), std::filesystem::perms::owner_all);
    ScopedEnv env;
    // The temporary folder comes first, so this script is found before any real xdg-open on the
    // machine.
    env.set("PATH", (bin.path.string() + ":" + std::getenv("PATH")).c_str());
    SdlPlatform platform(SdlPlatform::Options{bin.path, {}});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform.open_url("file:///etc/passwd"));
    EXPECT_TRUE(platform.open_url("https://example.org/walkthrough"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("file:///etc/passwd"), std::string::npos);
    // Both addresses are recorded, the refused one too, so this list shows what was asked for and
    // the script's log shows what was opened.
    EXPECT_EQ(platform.opened_urls(),
              (std::vector<std::string>{"file:///etc/passwd", "https://example.org/walkthrough"}));
    std::string opened;
    // The opener is a process of its own and may write its line after open_url has returned. The
    // loop looks up to 100 times, 20 ms apart, so it gives up after about two seconds.
    for (int i = 0; i < 100 && opened.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(log);
        // With a zero byte as the delimiter, getline takes the whole file, newlines included. A
        // second opened address would therefore show up in the comparison.
        std::getline(in, opened, '\0');
    }
    EXPECT_EQ(opened, "https://example.org/walkthrough\n");
}

TEST(SdlPlatformServices, WithoutABrowserOpenerTheAddressIsReported) {
    TempDir bin("no_opener");
    ScopedEnv env;
    // The only folder on PATH is an empty one, so no opener can be found.
    env.set("PATH", bin.path.c_str());
    SdlPlatform platform(SdlPlatform::Options{bin.path, {}});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform.open_url("https://example.org/store")) << "the game then shows the address";
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open https://example.org/store"), std::string::npos) << err;
    EXPECT_EQ(platform.opened_urls(), (std::vector<std::string>{"https://example.org/store"}));
}

TEST(SdlPlatformServices, ArchitectureComesFromTheBuildOrTheOverride) {
    SdlPlatform platform(SdlPlatform::Options{{}, "ARM"});
    EXPECT_EQ(platform.architecture(), "ARM");
#if defined(__x86_64__)
    EXPECT_EQ(SdlPlatform().architecture(), "x86_64");
#endif
}

TEST(SdlWindowOpen, WithoutADisplayTheMessageNamesTheHeadlessWay) {
    ScopedEnv env;
    // SDL_VIDEODRIVER goes as well, since a driver named there, such as dummy, could open a window
    // without any display.
    env.set("DISPLAY", nullptr).set("WAYLAND_DISPLAY", nullptr).set("SDL_VIDEODRIVER", nullptr);
    TempDir dir("no_display");
    SdlMovie movie(dir.path);
    std::string error;
    EXPECT_EQ(SdlWindow::open(movie.rt, {}, error), nullptr);
    // rfind with position 0 matches only at the start, so the message must begin with this text
    // but may go on after it.
    EXPECT_EQ(error.rfind("no display available; run headless with: hrx --headless --script FILE", 0), 0u) << error;
}

TEST(SdlWindowOpen, AnUnwritableRecordingIsAClearError) {
    TempDir dir("bad_record");
    SdlMovie movie(dir.path);
    std::string error;
    EXPECT_EQ(SdlWindow::open(movie.rt, {.record_path = dir.file("no/such/dir/session.txt")}, error), nullptr);
    EXPECT_NE(error.find("no/such/dir/session.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace hrx::test
