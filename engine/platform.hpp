#pragma once

// What the runtime needs from the device. The headless and the SDL platform
// each implement this; the engine and the game see nothing else of them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset_files.hpp"
#include "engine/movie.hpp"

namespace hrx {

using SoundChannel = int;  // 0: no channel

class Audio {
  public:
    virtual ~Audio() = default;
    // Loads a sound file once; false when it cannot be loaded (the game then
    // plays nothing for it).
    virtual bool load(const std::string& id, const std::string& path) = 0;
    // Plays `times` times in a row (1: once).
    virtual SoundChannel play(const std::string& id, long long times) = 0;
    virtual void stop(SoundChannel channel) = 0;
    virtual void set_volume(double volume) = 0;  // 0 to 1
};

// What a store held when it was read. A store that could not be read whole
// has `fault` set; `values` then holds what could be read of it.
struct StoreContents {
    std::map<std::string, std::string> values;
    std::string fault;
};

// Persistence of one named key-value store.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    virtual StoreContents read(const std::string& store) = 0;
    virtual bool write(const std::string& store, const std::map<std::string, std::string>& values) = 0;
};

// How a text lies in a text field, wrapped at the field's width as it is
// drawn, in stage pixels.
struct TextExtent {
    double widest_word = 0;  // a word wider than the field breaks nowhere
    double height = 0;       // of all its lines
    int lines = 0;
    int lines_held = 0;             // lines of this size the field's height holds
    std::vector<char32_t> missing;  // characters the font draws nothing for
};

// Measures texts in the font the platform draws them with.
class TextMeter {
  public:
    virtual ~TextMeter() = default;
    // nullopt when the font cannot be read.
    virtual std::optional<TextExtent> measure(const TextStyle& style, const std::string& text) = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;
    virtual Audio& audio() = 0;
    virtual StoreBackend& stores() = 0;
    // Hands the address to a web browser; false when none could take it.
    virtual bool open_url(const std::string& url) = 0;
    virtual std::string architecture() const = 0;
    // The hit shape of a graphic at its nominal size; nullopt if unreadable.
    virtual std::optional<AlphaMask> decode_mask(const GraphicAsset& g) = 0;
    virtual void request_exit() = 0;
    // The texts' measure, where the platform draws texts; nullptr elsewhere.
    virtual TextMeter* text_meter() { return nullptr; }
    // The languages the player prefers, best first, as two-letter codes;
    // empty when the device names none.
    virtual std::vector<std::string> preferred_languages() const { return {}; }
    // Where the movies, texts and settings are read from.
    virtual const AssetFiles& asset_files() const { return local_files(); }
    // Where a fault of the running game is told: standard error, or the
    // device's log.
    virtual void report_fault(const std::string& text);
};

}  // namespace hrx
