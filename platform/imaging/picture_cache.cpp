/*
 * Keeps decoded pictures as files in a folder, so that a later request can read pixels instead of
 * decoding. A request hashes the source's bytes, the decoder's version and the size into an entry
 * name, tries that entry, and on a miss or a damaged entry decodes the same bytes and writes the
 * result back. Trouble with the folder is reported and costs only the decoding. The running total,
 * the writable flag and the messages already given are shared under one lock, which is not held
 * while entries are read, decoded or written.
 */
#include "platform/imaging/picture_cache.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <iostream>
#include <vector>

#include "engine/file_write.hpp"
#include "platform/imaging/image_decoder.hpp"
#include "platform/imaging/sha256.hpp"

namespace hrx {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'H', 'R', 'X', 'P', 'I', 'C', 'T', '\n'};
// Read back as another number on a machine of the other byte order.
constexpr std::uint32_t kByteOrder = 0x01020304;
// Not part of the entry's name: after a change here an older entry is still found, fails the
// header check, and is decoded again and overwritten.
constexpr std::uint32_t kFormat = 1;
constexpr const char* kSuffix = ".picture";
// A temporary file this old was left by a program that ended mid-write.
constexpr auto kStaleTemporary = std::chrono::minutes(10);
// A hit marks its entry as used when its time is older than this: the
// oldest entries are then the ones used longest ago, at one write an hour.
constexpr auto kRefreshAfter = std::chrono::hours(1);

// Written and read as raw bytes, so this layout is the file format. `unused` brings the fields
// before texel_bytes to 64 bytes, which keeps the two 8-byte numbers aligned with no hidden
// padding.
struct Header {
    char magic[8];
    std::uint32_t byte_order;
    std::uint32_t format;
    std::uint8_t key[32];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t opaque;
    std::uint32_t unused;
    std::uint64_t texel_bytes;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 80);

// Counts the border of one texel on each side: 10 by 20 gives 12 * 22 * 4 = 1056 bytes, so that
// entry's file is 1136 bytes with its header.
std::uint64_t texel_bytes(int width, int height) {
    return static_cast<std::uint64_t>(width + 2) * static_cast<std::uint64_t>(height + 2) * sizeof(compose::Pixel);
}

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

// Both multipliers are odd and the rotation loses no bits, so for a given `acc` two different
// inputs give two different results: one changed word always changes its lane.
std::uint64_t mix(std::uint64_t acc, std::uint64_t in) {
    acc += in * kPrime2;
    acc = acc << 31 | acc >> 33;
    return acc * kPrime1;
}

// Catches damage, not tampering (nothing drawn can harm the game): four
// independent lanes, so that checking runs at memory speed.
std::uint64_t checksum(std::span<const compose::Pixel> texels, bool opaque) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(texels.data());
    // A word is two texels. Of 11 texels, words 0 to 3 go through the lanes, word 4 through the
    // loop after them, and the last texel is mixed in alone.
    const std::size_t words = texels.size() / 2;
    // The flag seeds a lane because it is stored in the header, outside the texels: flipped there,
    // it no longer fits the checksum.
    std::uint64_t lane[4] = {kPrime1 + kPrime2, kPrime2, opaque ? 1u : 0u, ~kPrime1};
    std::size_t i = 0;
    for (; i + 4 <= words; i += 4)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w;
            std::memcpy(&w, bytes + 8 * (i + k), 8);
            lane[k] = mix(lane[k], w);
        }
    std::uint64_t h = mix(mix(mix(lane[0], lane[1]), lane[2]), lane[3]);
    for (; i < words; ++i) {
        std::uint64_t w;
        std::memcpy(&w, bytes + 8 * i, 8);
        h = mix(h, w);
    }
    if (texels.size() % 2) h = mix(h, texels.back());
    h ^= texels.size();
    h ^= h >> 33;
    h *= kPrime2;
    return h ^ h >> 29;
}

std::string hex(const Sha256& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : digest) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// pread may return fewer bytes than asked or be interrupted by a signal, so the loop goes on from
// where it stopped; 0 means the file ended too soon.
bool read_exactly(int fd, void* into, std::size_t size, off_t at) {
    auto* p = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Closes the file on each early return of read_entry. A copy would close the same descriptor
// twice.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

struct Entry {
    fs::path file;
    fs::file_time_type time;
    std::uintmax_t size;
};

bool is_temporary(const std::string& name) { return name.find(std::string(kSuffix) + ".new-") != std::string::npos; }

// The folder's entries, oldest first; temporary files of writes that ended
// long ago are removed on the way.
std::vector<Entry> list_entries(const fs::path& dir) {
    std::vector<Entry> out;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    // A missing or unreadable folder gives an empty list, and a failure part way keeps the entries
    // found so far; neither throws.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e) || e) continue;
        const std::string name = it->path().filename().string();
        auto time = it->last_write_time(e);
        if (e) continue;
        if (is_temporary(name)) {
            // A younger one may belong to a write still going on in another process.
            if (now - time > kStaleTemporary) fs::remove(it->path(), e);
            continue;
        }
        if (!name.ends_with(kSuffix)) continue;
        auto size = it->file_size(e);
        if (!e) out.push_back({it->path(), time, size});
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return out;
}

}  // namespace

PictureCache::PictureCache(fs::path dir, std::uintmax_t limit_bytes, Report report)
    : dir_(std::move(dir)),
      limit_(limit_bytes),
      report_(report ? std::move(report) : [](const std::string& m) { std::cerr << "hrx: " << m << '\n'; }),
      decoder_(picture_decoder_version()) {}

// The name depends on content, not path: copies of a picture share an entry, and an edited file or
// another decoder version gets a new name instead of a stale hit. Entries under old names stay
// until drop_oldest reaches them.
PictureCache::Key PictureCache::key_of(std::string_view bytes, int width, int height) const {
    const Sha256 content = sha256(bytes);
    std::string named(content.begin(), content.end());
    named += '\n' + decoder_ + '\n' + std::to_string(width) + 'x' + std::to_string(height);
    return {sha256(named), width, height};
}

fs::path PictureCache::file_of(const Key& key) const { return dir_ / (hex(key.name) + kSuffix); }

// Sizes are used as given, while picture raises them to at least 1 first: ask for 1, not 0, to get
// the name it uses.
fs::path PictureCache::entry_file(std::string_view bytes, int width, int height) const {
    return file_of(key_of(bytes, width, height));
}

compose::Picture PictureCache::picture(const std::string& path, int width, int height, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return {};
    // The same lower limit as in decode_bytes, so the size in the key is the size decoded.
    const Key key = key_of(bytes, std::max(width, 1), std::max(height, 1));
    const fs::path file = file_of(key);
    compose::Picture picture = read_entry(file, key);
    if (!picture.empty()) return picture;
    // Decodes the very bytes that were hashed; reading the file again could store a newer picture
    // under the older one's name.
    picture = decode_premultiplied(path, bytes, key.width, key.height, error);
    if (!picture.empty()) keep(file, key, picture);
    return picture;
}

// An empty result means a miss, which picture answers by decoding and rewriting the entry. A file
// that is simply absent is a silent miss; other failures are reported. The cheap checks on type,
// header and size come before the pixels are read and summed.
compose::Picture PictureCache::read_entry(const fs::path& file, const Key& key) {
    std::string fault;
    auto damaged = [&](std::string why) {
        report_once("the decoded picture " + file.string() + " " + why + "; it is decoded again");
        return compose::Picture{};
    };
    // O_NOFOLLOW makes a link at the entry's name fail with ELOOP, and O_NONBLOCK keeps the open
    // from waiting on a pipe before fstat can turn it down.
    Fd f{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return damaged(errno == ELOOP ? "is a link" : std::string("cannot be read: ") + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return damaged(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return damaged("is not a regular file");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    // Taken from the request, not from the header, so a damaged header cannot decide how much is
    // allocated or read.
    const std::uint64_t expected = sizeof(Header) + texel_bytes(key.width, key.height);
    Header h{};
    if (size < sizeof h || !read_exactly(f.fd, &h, sizeof h, 0))
        return damaged("is cut short: " + std::to_string(size) + " bytes, less than its header");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.byte_order != kByteOrder || h.format != kFormat)
        return damaged("is not a decoded picture of this game");
    // Catches an entry that was renamed or copied over another one.
    if (std::memcmp(h.key, key.name.data(), key.name.size()) != 0) return damaged("holds another picture");
    if (h.width != static_cast<std::uint32_t>(key.width) || h.height != static_cast<std::uint32_t>(key.height) ||
        h.texel_bytes != expected - sizeof h || h.opaque > 1)
        return damaged("holds a picture of " + std::to_string(h.width) + " by " + std::to_string(h.height) +
                       " pixels, not " + std::to_string(key.width) + " by " + std::to_string(key.height));
    if (size != expected)
        return damaged((size < expected ? "is cut short: " : "runs on past its pixels: ") + std::to_string(size) +
                       " bytes, not " + std::to_string(expected));
    // Straight into the picture's own buffer: no second copy of the pixels.
    compose::Picture p = compose::Picture::from_texels(key.width, key.height, h.opaque != 0, [&](auto texels) {
        if (!read_exactly(f.fd, texels.data(), texels.size_bytes(), sizeof h)) {
            fault = "is cut short while it is read";
            return false;
        }
        if (checksum(texels, h.opaque != 0) != h.checksum) {
            fault = "has pixels that do not match their checksum";
            return false;
        }
        return true;
    });
    // from_texels gives the same empty picture for both failures: `fault` still empty means that
    // `fill` was not reached, so the size was refused.
    if (p.empty()) return damaged(fault.empty() ? "holds a picture too large to keep" : fault);
    auto age = std::chrono::seconds(std::time(nullptr) - st.st_mtime);
    // Sets the file's times to now, which moves the entry to the end of drop_oldest's order. A
    // failure is ignored: the entry only looks older than it is.
    if (age > kRefreshAfter) ::futimens(f.fd, nullptr);
    return p;
}

// A failure that concerns the whole folder clears writable_ for the life of this object, so later
// pictures skip the hashing and writing; reading entries goes on.
void PictureCache::keep(const fs::path& file, const Key& key, const compose::Picture& picture) {
    auto give_up = [this](const std::string& why) {
        std::lock_guard guard(lock_);
        // Several threads can pass the check below before one of them fails; only the first to get
        // here reports.
        if (!writable_) return;
        writable_ = false;
        report_("cannot keep decoded pictures in " + dir_.string() + " (" + why +
                "); pictures are decoded again at every start");
    };
    {
        // The lock is let go before the slow work, and must be: give_up, report_once and account
        // each take it themselves.
        std::lock_guard guard(lock_);
        if (!writable_) return;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return give_up(ec.message());
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.byte_order = kByteOrder;
    h.format = kFormat;
    std::memcpy(h.key, key.name.data(), key.name.size());
    h.width = static_cast<std::uint32_t>(key.width);
    h.height = static_cast<std::uint32_t>(key.height);
    h.opaque = picture.opaque() ? 1 : 0;
    h.texel_bytes = picture.texels().size_bytes();
    h.checksum = checksum(picture.texels(), picture.opaque());
    const std::string_view header(reinterpret_cast<const char*>(&h), sizeof h);
    const std::string_view texels(reinterpret_cast<const char*>(picture.texels().data()), h.texel_bytes);
    std::string why;
    // Unsynced is enough: an entry torn by a power cut fails the checks in read_entry and is
    // decoded again.
    if (!replace_file(file, {header, texels}, Durability::unsynced, why)) {
        // A folder at the entry's name stops that entry only.
        std::error_code e;
        if (fs::symlink_status(file, e).type() == fs::file_type::directory)
            return report_once("the decoded picture " + file.string() + " cannot be rewritten (" + why + ")");
        return give_up(why);
    }
    account(sizeof h + h.texel_bytes);
}

// total_ is an estimate: rewriting an entry adds its size again, and other processes may change
// the folder. drop_oldest therefore recounts before it removes anything.
void PictureCache::account(std::uintmax_t bytes) {
    std::lock_guard guard(lock_);
    if (counted_) {
        total_ += bytes;
    } else {
        // The first entry this program keeps: count what the folder holds.
        total_ = 0;
        // The entry just written is already in the folder, so `bytes` is not added on top.
        for (const Entry& e : list_entries(dir_)) total_ += e.size;
        counted_ = true;
    }
    if (total_ > limit_) drop_oldest();
}

// Down to seven eighths of the limit, so that the folder is not listed again
// at every entry kept.
void PictureCache::drop_oldest() {
    std::vector<Entry> entries = list_entries(dir_);
    total_ = 0;
    for (const Entry& e : entries) total_ += e.size;
    // Dividing first cannot overflow, whatever the limit: 1000 gives 125 * 7 = 875.
    const std::uintmax_t goal = limit_ / 8 * 7;
    for (const Entry& e : entries) {
        if (total_ <= goal) break;
        std::error_code ec;
        // A file that could not be removed stays in the total, and the loop goes on to the next
        // oldest.
        if (fs::remove(e.file, ec)) total_ -= e.size;
    }
}

// Most messages name the entry's file, so a damaged entry asked for repeatedly is reported once.
// report_ runs under the lock here and in keep, so its calls do not overlap.
void PictureCache::report_once(const std::string& message) {
    std::lock_guard guard(lock_);
    if (reported_.insert(message).second) report_(message);
}

compose::Picture cached_picture(PictureCache* cache, const std::string& path, int width, int height,
                                std::string& error) {
    return cache ? cache->picture(path, width, height, error) : decode_premultiplied(path, width, height, error);
}

// Rounds the size up as decode_alpha_mask does, so the mask has the same size with or without a
// cache: a width of 10.2 gives 11.
std::optional<AlphaMask> cached_alpha_mask(PictureCache* cache, const GraphicAsset& g) {
    if (!cache) return decode_alpha_mask(g);
    std::string error;
    compose::Picture p =
        cache->picture(g.path, static_cast<int>(std::ceil(g.width)), static_cast<int>(std::ceil(g.height)), error);
    if (p.empty()) {
        std::cerr << "hrx: " << error << '\n';
        return std::nullopt;
    }
    return alpha_mask_of(p);
}

}  // namespace hrx
