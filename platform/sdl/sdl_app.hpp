#pragma once

// The real platform: SDL2 window, renderer, mouse and touch, SDL_mixer sound,
// saves under SDL_GetPrefPath. The app builds a Runtime on an SdlPlatform,
// starts its movie, then plays it in an SdlWindow (or hands the automation
// driver the window's host, app/window_host.hpp).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "platform/sdl/process_heap.hpp"
#include "platform/sdl/sdl_asset_files.hpp"

struct SDL_Window;
struct Mix_Chunk;

namespace hrx {

class PictureCache;

class SdlAudio : public Audio {
  public:
    SdlAudio();  // opens the audio device; runs silent when it cannot
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool load(const std::string& id, const std::string& path) override;
    SoundChannel play(const std::string& id, long long times) override;
    void stop(SoundChannel channel) override;
    void set_volume(double volume) override;

    bool device_open() const { return open_; }
    bool playing(SoundChannel channel) const;
    double volume() const { return volume_; }

  private:
    struct Playing {
        int mix_channel;
        Mix_Chunk* chunk;
    };
    bool open_ = false;
    double volume_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<SoundChannel, Playing> playing_;
    SoundChannel next_ = 1;
};

class SdlPlatform : public Platform {
  public:
    struct Options {
        // Saves go here; empty: SDL_GetPrefPath("HRX", "HRX"), or memory when
        // the device has no such folder.
        std::filesystem::path store_dir;
        // Overrides the build target's architecture (e.g. "ARM") when set.
        std::string arch;
        // Decoded pictures are kept here between runs (the game's own:
        // picture_cache_folder()); empty: each run decodes its own.
        std::filesystem::path picture_cache_dir;
    };
    SdlPlatform() : SdlPlatform(Options{}) {}
    explicit SdlPlatform(Options options);
    ~SdlPlatform() override;

    Audio& audio() override { return audio_; }
    StoreBackend& stores() override { return *stores_; }
    // Opens http and https addresses only; anything else is refused with a message.
    bool open_url(const std::string& url) override;
    std::string architecture() const override { return arch_; }
    // Through the picture cache when there is one.
    std::optional<AlphaMask> decode_mask(const GraphicAsset& g) override;
    void request_exit() override { exit_requested_ = true; }
    const AssetFiles& asset_files() const override { return files_; }
    std::vector<std::string> preferred_languages() const override;
    // SDL's log: standard error on a desktop, the system log on a phone.
    void report_fault(const std::string& text) override;

    SdlAudio& sdl_audio() { return audio_; }
    const std::vector<std::string>& opened_urls() const { return urls_; }
    bool exit_requested() const { return exit_requested_; }
    PictureCache* picture_cache() const { return pictures_.get(); }

  private:
    OneHeap heap_;  // before the mixer's thread
    SdlAudio audio_;
    SdlAssetFiles files_;
    std::unique_ptr<StoreBackend> stores_;
    std::unique_ptr<PictureCache> pictures_;
    std::string arch_;
    std::vector<std::string> urls_;
    bool exit_requested_ = false;
};

// Where the game keeps decoded pictures: the system's cache folder for it
// (on a desktop $XDG_CACHE_HOME/HRX/pictures, else ~/.cache/HRX/pictures; on
// Android the app's cache directory); empty when there is none.
std::filesystem::path picture_cache_folder();

// The picture cache of the runtime's platform: nullptr unless it is an
// SdlPlatform that keeps pictures.
PictureCache* picture_cache_of(Runtime& rt);

// "ARM" on ARM builds, else the compiler's name of the target.
std::string build_architecture();

struct WindowOptions {
    int width = 960;  // initial size of the window in screen pixels
    int height = 640;
    bool fullscreen = false;
    // Through a renderer's texture, as on a phone, even where the window has
    // a surface of its own.
    bool texture = false;
    std::string title = "HRX";
    std::string program = "hrx";  // named in the advice when there is no display
    // When set, the player's inputs are written there as a driver script.
    std::string record_path;
    std::uint64_t seed = 0;  // the runtime's seed, the recording's first line
};

// The window loop: real time drives the game clock, SDL events become
// runtime input, and the stage is redrawn only when something changed.
// Between events the loop sleeps until the game's next frame tick or timer,
// and past frame ticks that would do nothing (a still screen), waking for
// input, a picture rasterised, or a change waiting for the next frame tick.
// A recording holds "seed N", then "advance_to MS" before each input
// ("press_at X Y", "move_to X Y" while pressed, "release_at X Y",
// "key back|home|other", "activate", "deactivate"), and a last "advance_to"
// when the window goes. The window must go before its runtime.
class SdlWindow {
  public:
    // nullptr with `error` set when there is no display or the recording
    // file cannot be written.
    static std::unique_ptr<SdlWindow> open(Runtime& rt, const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Plays in real time until the game clock reads `t`. False when the
    // window was closed or the game asked to exit.
    bool run_until(Nanos t);
    // Plays until the game exits or the window is closed; ends the recording.
    void run_until_exit();
    bool closed() const;

    // Whether mouse, touch and keys reach the game (off while a script plays).
    void set_player_input(bool on);

    // The picture last drawn, at window resolution inside the letterbox.
    bool save_window_picture(const std::string& png, std::string& error);
    std::int64_t frames_presented() const;
    SDL_Window* sdl_window() const;

    // Each pass of the loop that ran a frame tick or presented a picture.
    struct FrameWork {
        Nanos game_time;
        double work_ms;  // from waking to going back to sleep
        bool presented;
        double redrawn_share;  // of the stage's pixels, in the last redraw
    };
    using FrameObserver = std::function<void(const FrameWork&)>;
    void observe_frames(FrameObserver observer);
    // The picture shown against the same stage drawn whole: "" when every
    // pixel is the same, else what differs.
    std::string check_picture();
    // What the screen shows, read back from the display server (X11), against
    // the same stage drawn whole: "" when every pixel is the same, else what
    // differs or why the screen cannot be read.
    std::string check_screen();
    // The same after putting the stage as it is now on the screen at once,
    // not at the next frame tick.
    std::string show_and_check_screen();
    bool can_read_screen() const;

    struct Impl;

  private:
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Draws the stage with the window's drawing code on SDL's software renderer,
// no window needed, and saves it as PNG. False with `error` set on failure.
bool render_screenshot(Runtime& rt, const std::string& png, std::string& error);

}  // namespace hrx
