#pragma once

// The platform for tests and automation: no window, no sound card. What the
// game asks of the device is recorded so that tests can read it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/store.hpp"

namespace hrx {

class RecordingAudio : public Audio {
  public:
    struct Play {
        std::string id;
        long long times;
        SoundChannel channel;
    };
    bool load(const std::string& id, const std::string& path) override;
    SoundChannel play(const std::string& id, long long times) override;
    void stop(SoundChannel channel) override;
    void set_volume(double v) override { volume = v; }

    std::vector<Play> plays;
    std::vector<SoundChannel> stopped;
    double volume = 1;

  private:
    SoundChannel next_ = 1;
};

class HeadlessPlatform : public Platform {
  public:
    // Stores live in `store_dir`, or in memory when it is empty.
    explicit HeadlessPlatform(const std::filesystem::path& store_dir = {}, std::string arch = "x86_64");

    Audio& audio() override { return audio_; }
    StoreBackend& stores() override { return *stores_; }
    bool open_url(const std::string& url) override {
        urls.push_back(url);
        return browser;
    }
    std::string architecture() const override { return arch_; }
    std::optional<AlphaMask> decode_mask(const GraphicAsset& g) override;
    void request_exit() override { exited = true; }
    std::vector<std::string> preferred_languages() const override { return languages; }
    TextMeter* text_meter() override { return meter; }

    RecordingAudio audio_;
    std::vector<std::string> urls;
    // Whether a browser takes the addresses opened; a test may take it away.
    bool browser = true;
    bool exited = false;
    // None unless given: a test plays in the same language wherever it runs.
    std::vector<std::string> languages;
    // None unless given: the art check lends it the window's.
    TextMeter* meter = nullptr;

  private:
    std::unique_ptr<StoreBackend> stores_;
    std::string arch_;
};

}  // namespace hrx
