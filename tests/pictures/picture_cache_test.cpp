// Decoded pictures kept on disk: read back they are the pixels a fresh
// decoding gives, a second program decodes nothing, and an entry that is
// damaged, cut short, foreign or of another size is told once, never drawn,
// and rebuilt. A folder that cannot be written costs only the decoding.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/file_write.hpp"
#include "platform/imaging/image_decoder.hpp"
#include "platform/imaging/picture_cache.hpp"
#include "platform/imaging/sha256.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;

// A scratch folder that lives as long as the object. Tests declare it before the caches that work
// in it, so it is destroyed after them. The process id keeps programs running at the same time
// apart, but two live Folders with the same word in one process would share a path, and the second
// would empty the first.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& what)
        : path(fs::temp_directory_path() / ("hrx_pictures_" + what + "_" + std::to_string(::getpid()))) {
        // Clears what an earlier run that ended early may have left under the same process id, so
        // each test starts from an empty folder.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened gives an empty
// string.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller's next line reads, damages or backdates it. An existing file is cut to nothing
// first.
void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The half-transparent circle and the uncovered background give texels with partial and zero
// alpha, so a round trip has to keep more than plain colours.
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
    "<rect x=\"2\" y=\"2\" width=\"30\" height=\"20\" fill=\"#3366cc\" stroke=\"#112233\" stroke-width=\"2\"/>"
    "<circle cx=\"30\" cy=\"20\" r=\"8\" fill=\"#ffaa00\" fill-opacity=\"0.5\"/></svg>";
// The same 40 by 30 size as kSvg but different bytes: at one size the entries of both have the
// same length, so length alone cannot tell them apart.
const std::string kOtherSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
    "<rect width=\"40\" height=\"30\" fill=\"#884422\"/></svg>";

// The cache with every fault it reports.
struct Cache {
    // Declared before the cache because the cache's callback appends to it: it is built first and
    // destroyed last. The callback holds this, so a Cache must stay where it was built and not be
    // copied or moved.
    std::vector<std::string> faults;
    PictureCache cache;
    explicit Cache(const fs::path& dir, std::uintmax_t limit = PictureCache::kDefaultLimitBytes)
        : cache(dir, limit, [this](const std::string& f) { faults.push_back(f); }) {}

    // The picture, with the SVGs it took to make it.
    compose::Picture get(const fs::path& file, int w, int h, std::uint64_t& rasterised) {
        // The counter is shared by the whole program, so only the difference around this one call
        // counts. It counts SVGs alone: a PNG adds nothing even when it is decoded.
        const std::uint64_t before = svg_pictures_rasterised();
        std::string error;
        compose::Picture p = cache.picture(file.string(), w, h, error);
        rasterised = svg_pictures_rasterised() - before;
        EXPECT_FALSE(p.empty()) << error;
        return p;
    }
};

// The opaque flag is compared beside the texels, so a picture read back with the right pixels and
// the wrong flag still differs. The four-iterator std::equal also fails on unequal lengths instead
// of reading past the shorter one.
bool same_pixels(const compose::Picture& a, const compose::Picture& b) {
    return a.width() == b.width() && a.height() == b.height() && a.opaque() == b.opaque() &&
           std::equal(a.texels().begin(), a.texels().end(), b.texels().begin(), b.texels().end());
}

// The reference every cached picture is held against, decoded without a PictureCache. What it
// rasterises falls outside the count, which is taken inside Cache::get.
compose::Picture fresh(const fs::path& file, int w, int h) {
    std::string error;
    compose::Picture p = decode_premultiplied(file.string(), w, h, error);
    EXPECT_FALSE(p.empty()) << error;
    return p;
}

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // The lengths pick different paddings. The empty text is one block of padding alone; 1000
    // bytes are 15 full blocks of 64, then 40 bytes that still leave room for the padding and the
    // length.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the last block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases) {
        std::string hex;
        // High half of the byte first, in lower case as the expected digests are written: 0xba
        // becomes "b" then "a".
        for (std::uint8_t b : sha256(c.text)) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        EXPECT_EQ(hex, c.digest) << c.text.size() << " bytes";
    }
}

TEST(PictureCache, KeptPicturesReadBackAsAFreshDecodingAndASecondProgramDecodesNothing) {
    Folder dir("round_trip");
    const fs::path svg = dir.path / "a.svg";
    write(svg, kSvg);
    const fs::path png = HRX_TEST_DATA "/test_movie/graphics/ring.png";
    const fs::path cache_dir = dir.path / "cache";
    struct Size {
        fs::path file;
        int w, h;
    };
    // The SVG at its own size, doubled, and at 13 by 7, which does not keep its proportions, then
    // a PNG for the path that rasterises no SVG. Each pair of file and size must have an entry of
    // its own.
    const Size sizes[] = {{svg, 40, 30}, {svg, 80, 60}, {svg, 13, 7}, {png, 24, 24}};
    std::uint64_t rasterised = 0;
    {
        // The first cache is gone before the second is built, so the second can only get the
        // pictures from the folder, as another program would.
        Cache first(cache_dir);
        for (const Size& s : sizes) {
            compose::Picture p = first.get(s.file, s.w, s.h, rasterised);
            EXPECT_EQ(rasterised, s.file == svg ? 1u : 0u);
            EXPECT_TRUE(same_pixels(p, fresh(s.file, s.w, s.h))) << s.file << " at " << s.w << "x" << s.h;
        }
        EXPECT_TRUE(first.faults.empty());
    }
    Cache second(cache_dir);
    for (const Size& s : sizes) {
        compose::Picture p = second.get(s.file, s.w, s.h, rasterised);
        EXPECT_EQ(rasterised, 0u) << s.file << " at " << s.w << "x" << s.h << " is read, not decoded";
        EXPECT_TRUE(same_pixels(p, fresh(s.file, s.w, s.h))) << s.file << " at " << s.w << "x" << s.h;
    }
    EXPECT_TRUE(second.faults.empty());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(cache_dir)) {
        names.push_back(e.path().filename().string());
        // Entries are for their owner alone: no read, write or execute bit for group or others.
        EXPECT_EQ(fs::status(e.path()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
    EXPECT_EQ(names.size(), std::size(sizes)) << "one entry per picture and size, no temporary file left";
}

TEST(PictureCache, AChangedPictureGetsAnEntryOfItsOwn) {
    Folder dir("changed");
    const fs::path svg = dir.path / "a.svg";
    write(svg, kSvg);
    Cache cache(dir.path / "cache");
    std::uint64_t rasterised = 0;
    cache.get(svg, 40, 30, rasterised);
    // entry_file takes the picture's bytes and size, not its path. That is why the same a.svg with
    // new content leads to another entry, and why the old entry's name can still be asked for
    // after the file has changed.
    const fs::path before = cache.cache.entry_file(kSvg, 40, 30);
    write(svg, kOtherSvg);
    compose::Picture changed = cache.get(svg, 40, 30, rasterised);
    EXPECT_EQ(rasterised, 1u) << "the new bytes are decoded";
    EXPECT_TRUE(same_pixels(changed, fresh(svg, 40, 30)));
    EXPECT_NE(cache.cache.entry_file(kOtherSvg, 40, 30), before);
    // The old entry is left in place; a change of the source does not delete it.
    EXPECT_TRUE(fs::exists(before) && fs::exists(cache.cache.entry_file(kOtherSvg, 40, 30)));
    EXPECT_TRUE(cache.faults.empty());
}

TEST(PictureCache, ADamagedOrForeignEntryIsToldOnceAndRebuilt) {
    // The length of an entry's header, which must agree with the format the cache writes. An entry
    // of 40 by 30 is 80 + 42 * 32 * 4 = 5456 bytes, so the changed byte at 580 and the cut at 180
    // both fall among the pixels.
    constexpr std::size_t kHeader = 80;
    struct Case {
        const char* what;
        std::function<void(const fs::path& entry, const fs::path& other_entry)> damage;
        const char* told;
    };
    // Removes the file before writing, so the changed bytes go into a new file under the entry's
    // name.
    auto rewrite = [](const fs::path& f, const std::function<void(std::string&)>& change) {
        std::string b = bytes_of(f);
        change(b);
        fs::remove(f);
        write(f, b);
    };
    // Each damage is meant to reach one check and pass those before it. A flipped bit leaves the
    // length right, so only the checksum shows it; the other picture's entry is whole and of equal
    // length, so only its identity is wrong; byte 48 holds the width's 40, and 41 there is told as
    // 41 by 30.
    const Case cases[] = {
        {"a pixel changed",
         [&](const fs::path& f, const fs::path&) { rewrite(f, [](std::string& b) { b[kHeader + 500] ^= 0x40; }); },
         "do not match their checksum"},
        {"cut short in its pixels", [&](const fs::path& f, const fs::path&) { fs::resize_file(f, kHeader + 100); },
         "is cut short"},
        {"cut short in its header", [&](const fs::path& f, const fs::path&) { fs::resize_file(f, 10); },
         "less than its header"},
        {"empty", [&](const fs::path& f, const fs::path&) { fs::resize_file(f, 0); }, "less than its header"},
        {"bytes past its pixels",
         [&](const fs::path& f, const fs::path&) { rewrite(f, [](std::string& b) { b += "xy"; }); },
         "runs on past its pixels"},
        {"another picture's entry copied over it",
         [&](const fs::path& f, const fs::path& other) {
             fs::copy_file(other, f, fs::copy_options::overwrite_existing);
         },
         "holds another picture"},
        {"its size changed in its header",
         [&](const fs::path& f, const fs::path&) { rewrite(f, [](std::string& b) { b[48] = 41; }); },
         "holds a picture of 41 by 30 pixels, not 40 by 30"},
        {"a file of another program",
         [&](const fs::path& f, const fs::path&) {
             fs::remove(f);
             // 200 bytes are more than a header, so the file is refused for what it holds and not
             // for being short.
             write(f, std::string(200, 'z'));
         },
         "is not a decoded picture of this game"},
        {"a link to a whole entry",
         [&](const fs::path& f, const fs::path& other) {
             // create_symlink fails when the name is taken, so the entry has to go first. The link
             // leads to a valid entry, yet the fault expected is the link itself.
             fs::remove(f);
             fs::create_symlink(other, f);
         },
         "is a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder dir("damaged");
        const fs::path svg = dir.path / "a.svg", other = dir.path / "b.svg";
        write(svg, kSvg);
        write(other, kOtherSvg);
        std::uint64_t rasterised = 0;
        const fs::path cache_dir = dir.path / "cache";
        {
            Cache first(cache_dir);
            first.get(svg, 40, 30, rasterised);
            first.get(other, 40, 30, rasterised);
        }
        // A cache made only to ask for the name: the folder, bytes and size settle it, so it is
        // the same entry the first cache wrote.
        const fs::path entry = PictureCache(cache_dir).entry_file(kSvg, 40, 30);
        c.damage(entry, PictureCache(cache_dir).entry_file(kOtherSvg, 40, 30));

        Cache second(cache_dir);
        compose::Picture p = second.get(svg, 40, 30, rasterised);
        EXPECT_EQ(rasterised, 1u) << "decoded again";
        EXPECT_TRUE(same_pixels(p, fresh(svg, 40, 30)));
        // ASSERT rather than EXPECT, since the lines below index faults[0].
        ASSERT_EQ(second.faults.size(), 1u);
        EXPECT_NE(second.faults[0].find(entry.string()), std::string::npos) << second.faults[0];
        EXPECT_NE(second.faults[0].find(c.told), std::string::npos) << second.faults[0];
        // symlink_status looks at the name itself. status would follow a link still standing there
        // and report its target as a regular file.
        EXPECT_EQ(fs::symlink_status(entry).type(), fs::file_type::regular) << "rebuilt in place";

        // A third cache shows that the repair reached the disk: it reads the entry without
        // rasterising and has no fault to tell.
        Cache third(cache_dir);
        EXPECT_TRUE(same_pixels(third.get(svg, 40, 30, rasterised), p));
        EXPECT_EQ(rasterised, 0u) << "the rebuilt entry is read";
        EXPECT_TRUE(third.faults.empty());
        EXPECT_TRUE(same_pixels(third.get(other, 40, 30, rasterised), fresh(other, 40, 30)));
    }
}

TEST(PictureCache, AFolderThatCannotBeWrittenIsToldOnceAndPicturesAreStillDecoded) {
    Folder dir("unwritable");
    const fs::path svg = dir.path / "a.svg";
    write(svg, kSvg);
    // A file where a folder of the path should be stops its owner too.
    write(dir.path / "not_a_folder", "x");
    Cache cache(dir.path / "not_a_folder" / "pictures");
    // Five sizes are five separate entries, so the cache has five occasions to meet the folder it
    // cannot make. Each picture is still decoded, and all five together leave one fault.
    for (int size = 10; size < 15; ++size) {
        std::uint64_t rasterised = 0;
        compose::Picture p = cache.get(svg, size, size, rasterised);
        EXPECT_EQ(rasterised, 1u);
        EXPECT_TRUE(same_pixels(p, fresh(svg, size, size)));
    }
    ASSERT_EQ(cache.faults.size(), 1u);
    EXPECT_NE(cache.faults[0].find("cannot keep decoded pictures in " + (dir.path / "not_a_folder").string()),
              std::string::npos)
        << cache.faults[0];
}

TEST(PictureCache, AFolderAtAnEntrysNameStopsThatEntryOnly) {
    Folder dir("folder_at_entry");
    const fs::path svg = dir.path / "a.svg", other = dir.path / "b.svg";
    write(svg, kSvg);
    write(other, kOtherSvg);
    Cache cache(dir.path / "cache");
    // Makes the cache folder as well as a folder under the entry's name. The child inside keeps it
    // from being empty, so a plain remove cannot clear the way for a file.
    fs::create_directories(cache.cache.entry_file(kSvg, 40, 30) / "inside");
    std::uint64_t rasterised = 0;
    for (int round = 0; round < 2; ++round)
        EXPECT_TRUE(same_pixels(cache.get(svg, 40, 30, rasterised), fresh(svg, 40, 30)));
    // Two requests leave one fault about reading the entry and one about rewriting it, not a pair
    // for each round.
    ASSERT_EQ(cache.faults.size(), 2u);
    EXPECT_NE(cache.faults[0].find("is not a regular file"), std::string::npos) << cache.faults[0];
    EXPECT_NE(cache.faults[1].find("cannot be rewritten"), std::string::npos) << cache.faults[1];
    cache.get(other, 40, 30, rasterised);
    EXPECT_TRUE(fs::is_regular_file(cache.cache.entry_file(kOtherSvg, 40, 30))) << "other pictures are still kept";
}

TEST(PictureCache, AnUnreadablePictureIsToldAsTheDecoderTellsItAndNothingIsKept) {
    Folder dir("unreadable");
    write(dir.path / "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g/></svg>");
    Cache cache(dir.path / "cache");
    for (const char* name : {"broken.svg", "missing.svg"}) {
        std::string error, fresh_error;
        // Asks the PictureCache directly, because Cache::get expects a picture and would fail the
        // test here.
        EXPECT_TRUE(cache.cache.picture((dir.path / name).string(), 10, 10, error).empty());
        decode_premultiplied((dir.path / name).string(), 10, 10, fresh_error);
        EXPECT_EQ(error, fresh_error);
    }
    // Either is right: the folder was never made, or it was made and holds nothing.
    EXPECT_TRUE(!fs::exists(dir.path / "cache") || fs::is_empty(dir.path / "cache"));
    // A source that cannot be decoded is told through error; the fault callback is for the cache's
    // own entries and folder.
    EXPECT_TRUE(cache.faults.empty());
}

TEST(PictureCache, TheFolderStaysUnderItsLimitByDroppingTheEntriesUsedLongestAgo) {
    Folder dir("limit");
    const fs::path svg = dir.path / "a.svg";
    write(svg, kSvg);
    const fs::path cache_dir = dir.path / "cache";
    // Each entry of 40 by 30 pixels: 80 bytes of header and 42 * 32 texels.
    const std::uintmax_t entry = 80 + 42 * 32 * 4;
    // The limit is three entries of the smallest size used here. Widths 41, 42 and 43 give 5584,
    // 5712 and 5840 bytes by the same sum, 17136 together against 16368, so dropping the oldest
    // entry alone is not enough by the end.
    Cache cache(cache_dir, 3 * entry);
    std::uint64_t rasterised = 0;
    cache.get(svg, 40, 30, rasterised);
    const fs::path oldest = cache.cache.entry_file(kSvg, 40, 30);
    // The write time stands for the last use. Set two days back, it makes the order certain
    // however coarse the file system's clock is.
    fs::last_write_time(oldest, fs::file_time_type::clock::now() - std::chrono::hours(48));
    // A temporary file a program left when it ended mid-write long ago.
    const fs::path left = cache_dir / "x.picture.new-1-1";
    write(left, "half");
    // Set after the write, which would otherwise give the file the present time.
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
    for (int w = 41; w < 44; ++w) cache.get(svg, w, 30, rasterised);
    std::uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(cache_dir)) total += e.file_size();
    EXPECT_LE(total, 3 * entry);
    EXPECT_FALSE(fs::exists(oldest)) << "the entry used longest ago went first";
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(cache.cache.entry_file(kSvg, 43, 30))) << "the newest stays";
}

TEST(FileWrite, AReplacedFileIsWholeAndALinkAtItsNameIsNotFollowed) {
    Folder dir("write");
    const fs::path victim = dir.path / "victim", target = dir.path / "target";
    write(victim, "untouched");
    // The name is taken by a link to an existing file. write_new_file has to refuse it, and the
    // victim's text, read further down, shows that nothing went through the link.
    fs::create_symlink(victim, dir.path / "new");
    std::string why;
    EXPECT_FALSE(write_new_file(dir.path / "new", {"x"}, Durability::unsynced, why));
    EXPECT_FALSE(why.empty());
    // The first call creates the target from two pieces, the second replaces it. "three" is
    // shorter than "one two", so any rest of the old content would show in the comparison.
    ASSERT_TRUE(replace_file(target, {"one ", "two"}, Durability::unsynced, why)) << why;
    ASSERT_TRUE(replace_file(target, {"three"}, Durability::synced, why)) << why;
    EXPECT_EQ(bytes_of(target), "three");
    EXPECT_EQ(bytes_of(victim), "untouched");
    EXPECT_FALSE(replace_file(dir.path / "no_folder" / "f", {"x"}, Durability::unsynced, why));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
    // directory_iterator gives names in no set order, so they are sorted before comparing. Exactly
    // these three means that neither the replacements nor the failed writes left a temporary file
    // in the folder.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"new", "target", "victim"}));
}

}  // namespace
}  // namespace hrx::test
