#pragma once

// Pictures decoded once per size: the premultiplied pixels of each picture
// at each size it is drawn at, kept in a folder between runs, so that a
// second start and a scene entered again rasterise no SVG. An entry is named
// by a SHA-256 of the picture file's bytes, the size and the decoder's
// version (a new build's different pixels are not served), and is checked
// whole when read (its header, its length, a checksum of its pixels): a
// damaged or foreign entry is reported once and rebuilt, never drawn. The
// folder is kept under a byte limit, the entries used longest ago dropped
// first. Entries are written beside their name and renamed into place, so
// several threads and programs may share a folder.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/movie.hpp"
#include "platform/compose/compositor.hpp"

namespace hrx {

class PictureCache {
  public:
    // A phone's whole game at one scale fits with room to spare.
    static constexpr std::uintmax_t kDefaultLimitBytes = std::uintmax_t{256} << 20;
    // Hears each fault once (standard error when not given).
    using Report = std::function<void(const std::string&)>;

    explicit PictureCache(std::filesystem::path dir, std::uintmax_t limit_bytes = kDefaultLimitBytes,
                          Report report = {});
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture file at `path` decoded at width x height: from the folder
    // when its entry is whole, else decoded and kept. Empty with `error` set
    // when the picture cannot be read.
    compose::Picture picture(const std::string& path, int width, int height, std::string& error);

    // The entry that holds these bytes decoded at this size.
    std::filesystem::path entry_file(std::string_view bytes, int width, int height) const;
    const std::filesystem::path& dir() const { return dir_; }

  private:
    struct Key {
        std::array<std::uint8_t, 32> name;  // the entry's file name, as a SHA-256
        int width;
        int height;
    };
    Key key_of(std::string_view bytes, int width, int height) const;
    std::filesystem::path file_of(const Key& key) const;
    compose::Picture read_entry(const std::filesystem::path& file, const Key& key);
    void keep(const std::filesystem::path& file, const Key& key, const compose::Picture& picture);
    void account(std::uintmax_t bytes);
    void drop_oldest();
    void report_once(const std::string& message);

    const std::filesystem::path dir_;
    const std::uintmax_t limit_;
    const Report report_;
    const std::string decoder_;
    std::mutex lock_;
    std::set<std::string> reported_;
    bool writable_ = true;
    bool counted_ = false;  // whether total_ has been read from the folder
    std::uintmax_t total_ = 0;
};

// From the cache when there is one, else decoded.
compose::Picture cached_picture(PictureCache* cache, const std::string& path, int width, int height,
                                std::string& error);

// The graphic's hit mask: its alpha at its nominal size, through the cache
// when there is one.
std::optional<AlphaMask> cached_alpha_mask(PictureCache* cache, const GraphicAsset& g);

}  // namespace hrx
