/*
 * Keeps named sets of text values in memory and saves each as one JSON file. KeyValueStore reads
 * its whole file when made, answers get from memory, and writes everything back on flush. Reading
 * saves what it can: damaged members are skipped, the first fault is noted, and the unreadable
 * file is kept under another name. FileStoreBackend refuses to write a store whose damaged file
 * could not be kept, and writes only while it holds the lock on its folder.
 */
#include "engine/store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/file_read.hpp"
#include "engine/file_write.hpp"

namespace hrx {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A scanner over JSON text that finds where each value ends without judging
// it, so that one broken value leaves its neighbours readable.
class MemberScanner {
  public:
    // Only a view is held, so the text must outlive the scanner and the pieces it returns.
    explicit MemberScanner(std::string_view text) : s_(text) {}

    void skip_blanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }
    // Blanks before the character are passed even when it does not match; the character itself is
    // consumed only on a match.
    bool take(char c) {
        skip_blanks();
        if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
        return false;
    }
    bool at_end() const { return at_ >= s_.size(); }

    // The text of the next value, or nullopt when the text ends first.
    std::optional<std::string_view> value() {
        skip_blanks();
        std::size_t start = at_;
        // Braces and brackets share one count and need not match in kind. Judging the piece is
        // left to the parser.
        int depth = 0;
        while (at_ < s_.size()) {
            char c = s_[at_];
            if (c == '"') {
                if (!skip_string()) return std::nullopt;
                // A string outside brackets is a whole value, so a name ends at its closing quote
                // and the colon is left for take.
                if (depth == 0) return s_.substr(start, at_ - start);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            else if (c == '}' || c == ']') {
                // A closing bracket here belongs to the enclosing object and stays unread. In
                // {"a":} the value is therefore an empty piece, which parse_text then rejects.
                if (depth == 0) return s_.substr(start, at_ - start);
                if (--depth == 0) return ++at_, s_.substr(start, at_ - start);
            } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
                // The separator is left for the caller: from 12, the piece is 12 and the comma is
                // still to be taken.
                return s_.substr(start, at_ - start);
            }
            ++at_;
        }
        // A bare value that runs to the end of the text counts as cut off too, since the object's
        // closing brace must still follow.
        return std::nullopt;
    }

  private:
    // Starts on the opening quote and stops just past the closing one. A backslash takes the next
    // character with it, so an escaped quote does not end the string.
    bool skip_string() {
        for (++at_; at_ < s_.size(); ++at_) {
            if (s_[at_] == '\\') ++at_;
            else if (s_[at_] == '"') return ++at_, true;
        }
        return false;
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

// Returns an empty text on success, else a reason worded to follow "is" in the caller's message.
// `out` is set only on success. Parsing is told not to throw; bad input comes back as a discarded
// value.
std::string parse_text(std::string_view piece, std::string& out) {
    json v = json::parse(piece.begin(), piece.end(), nullptr, false);
    if (v.is_discarded()) return "not valid JSON";
    if (!v.is_string()) return "not a text";
    out = v.get<std::string>();
    return "";
}

}  // namespace

StoreContents read_store_text(const std::string& text) {
    StoreContents out;
    // Only the first fault is kept, as later ones often follow from it.
    auto note = [&](const std::string& why) {
        if (out.fault.empty()) out.fault = why;
    };
    MemberScanner scan(text);
    if (!scan.take('{')) {
        note("not a JSON object");
        return out;
    }
    if (scan.take('}')) {
        scan.skip_blanks();
        if (!scan.at_end()) note("text after the end of the object");
        return out;
    }
    // The map sorts by name, so the order of reading is kept apart; the cut to the first
    // kKeptStoreValues needs it.
    std::vector<std::string> read_order;
    for (int member = 1;; ++member) {
        auto key = scan.value();
        bool colon = key && scan.take(':');
        auto value = colon ? scan.value() : std::nullopt;
        // Without a complete name, colon and value there is no telling where the next member
        // starts, so reading stops and keeps what it has. A trailing comma ends here as well:
        // {"a":"1",} keeps a and reports member 2.
        if (!value) {
            note("it ends inside member " + std::to_string(member));
            return out;
        }
        // Checked once one member too many is found whole, so exactly kMaxStoreValues members
        // still pass. Were the limits 5 and 3, a sixth member would leave the first three names
        // read.
        if (member > kMaxStoreValues) {
            note("it holds more than " + std::to_string(kMaxStoreValues) + " members; only the first " +
                 std::to_string(kKeptStoreValues) + " are read");
            for (std::size_t i = kKeptStoreValues; i < read_order.size(); ++i) out.values.erase(read_order[i]);
            return out;
        }
        std::string name, why = parse_text(*key, name);
        if (!why.empty()) {
            note("the name of member " + std::to_string(member) + " is " + why);
        } else if (name.size() > kMaxStoreKeyBytes) {
            note("the name of member " + std::to_string(member) + " is longer than " +
                 std::to_string(kMaxStoreKeyBytes) + " bytes");
        } else {
            std::string v;
            why = parse_text(*value, v);
            if (why.empty() && v.size() > kMaxStoreValueBytes)
                note("the value of member " + std::to_string(member) + " is longer than " +
                     std::to_string(kMaxStoreValueBytes) + " bytes");
            else if (why.empty() && out.values.insert_or_assign(name, std::move(v)).second) read_order.push_back(name);
            else note("the value of " + json(name).dump(-1, ' ', true) + " is " + why);
        }
        if (scan.take(',')) continue;
        // Anything but a comma or the closing brace ends the reading: {"a":"1" "b":"2"} keeps a
        // and leaves b unread.
        if (!scan.take('}')) note("it ends inside member " + std::to_string(member));
        scan.skip_blanks();
        if (!scan.at_end()) note("text after the end of the object");
        return out;
    }
}

KeyValueStore::KeyValueStore(StoreBackend& backend, std::string name) : backend_(backend), name_(std::move(name)) {
    // Even with a fault the values that could be read are used; read_fault_ keeps the reason until
    // a flush succeeds.
    StoreContents read = backend_.read(name_);
    values_ = std::move(read.values);
    read_fault_ = std::move(read.fault);
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::set(const std::string& key, std::string value) {
    // try_emplace tells a new key from one already held. Setting a new key to an empty text is
    // thus a change and reaches the watchers, while setting the value already held does nothing.
    // The change stays in memory until flush.
    auto [held, added] = values_.try_emplace(key);
    if (!added && held->second == value) return;
    held->second = std::move(value);
    auto [first, last] = watchers_.equal_range(key);
    for (auto it = first; it != last; ++it) it->second(held->second);
}

void KeyValueStore::watch(const std::string& key, std::function<void(const std::string& value)> on_change) {
    watchers_.emplace(key, std::move(on_change));
}

bool KeyValueStore::flush() {
    // A failed write leaves the values and the fault as they were, so flush can be called again.
    if (!backend_.write(name_, values_)) return false;
    read_fault_.clear();
    return true;
}

fs::path FileStoreBackend::file_of(const std::string& store) const {
    // Store names come from code, but keep them to one plain file name.
    std::string safe;
    // "a/b" becomes a_b.store.json. Names that differ only in replaced characters share one file.
    // The cast is needed because isalnum does not accept negative char values.
    for (char c : store) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    return dir_ / (safe + ".store.json");
}

namespace {

// Copy 1 ends in .unreadable, copy 3 in .unreadable-3; kept_numbers reads the same pattern back.
fs::path kept_name(const fs::path& file, int n) {
    fs::path p = file;
    p += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
    return p;
}

// The numbers of the copies kept of `file`, oldest first.
std::vector<int> kept_numbers(const fs::path& file) {
    const std::string stem = file.filename().string() + ".unreadable";
    std::vector<int> out;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) continue;
        std::string rest = name.substr(stem.size());
        if (rest.empty()) {
            out.push_back(1);
        } else if (rest.size() > 1 && rest.size() <= 10 && rest[0] == '-' &&
                   rest.find_first_not_of("0123456789", 1) == std::string::npos) {
            // The length test allows at most nine digits, so the number fits an int and stoi
            // cannot throw.
            out.push_back(std::stoi(rest.substr(1)));
        }
    }
    // A folder is listed in no fixed order, and keep_unreadable takes the last number as the
    // newest.
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps an unreadable store file under a name of its own: a copy when its
// bytes could be read (a copy made earlier of the same bytes will do), else
// the thing itself moved aside; then only the newest copies stay, so that
// copies can neither fill the device nor stop a later one from being kept.
// The name kept, or "" when it could not be.
std::string keep_unreadable(const fs::path& file, const std::optional<std::string>& bytes) {
    std::vector<int> numbers = kept_numbers(file);
    if (bytes) {
        for (int n : numbers) {
            std::string earlier, why;
            if (read_file(kept_name(file, n), earlier, why) == FileRead::Ok && earlier == *bytes)
                return kept_name(file, n).string();
        }
    }
    // One past the highest number rather than the first gap, so that a higher number always means
    // a newer copy: with 2 and 4 present the next is 5.
    const int next = numbers.empty() ? 1 : numbers.back() + 1;
    fs::path kept = kept_name(file, next);
    std::string why;
    bool ok =
        bytes ? write_new_file(kept, {*bytes}, Durability::synced, why) : ::rename(file.c_str(), kept.c_str()) == 0;
    if (!ok) return "";
    numbers.push_back(next);
    // Old copies go only after the new one is in place. Were kKeptUnreadable 3, numbers 1 to 4
    // would lose only number 1.
    for (std::size_t i = 0; i + FileStoreBackend::kKeptUnreadable < numbers.size(); ++i) {
        std::error_code ec;
        // remove_all, because what was moved aside may be a folder. A failure to remove is
        // ignored; the new copy is kept regardless.
        fs::remove_all(kept_name(file, numbers[i]), ec);
    }
    return kept.string();
}

}  // namespace

StoreContents FileStoreBackend::read(const std::string& store) {
    fs::path path = file_of(store);
    std::string text, why;
    FileRead r = read_file(path, text, why);
    // No file yet is the normal first start: an empty store without a fault.
    if (r == FileRead::Missing) return {};
    StoreContents out;
    if (r == FileRead::Unreadable) out.fault = why;
    else out = read_store_text(text);
    if (out.fault.empty()) return out;
    std::string kept = keep_unreadable(path, r == FileRead::Ok ? std::optional<std::string>(text) : std::nullopt);
    // From here on write refuses this store, since saving would destroy the only copy of the
    // damaged data.
    if (kept.empty()) not_kept_.insert(store);
    std::cerr << "hrx: saved data " << path.string() << " cannot be read whole (" << out.fault << "); "
              << (kept.empty() ? "it could not be kept elsewhere, so it is never overwritten" : "it is kept as " + kept)
              << "; " << out.values.size() << " values were read\n";
    return out;
}

// Ignoring the signal applies to the whole process, not only to saves made here.
FileStoreBackend::FileStoreBackend(fs::path dir) : dir_(std::move(dir)) {
    // A save past the file-size limit must fail as a short write, not end
    // the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

FileStoreBackend::~FileStoreBackend() {
    // Closing the descriptor also lets go of the folder lock.
    if (folder_fd_ >= 0) ::close(folder_fd_);
}

bool FileStoreBackend::take_folder() {
    // The answer is settled once the lock has been tried: ours or taken, it stays so for the life
    // of this object. Only a folder that could not be opened leaves it untried.
    if (folder_ != Folder::untried) return folder_ == Folder::ours;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    folder_fd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ < 0) return false;  // tried again at the next save
    // Does not wait: if another program holds the lock, the call fails at once and the game
    // carries on. The lock lasts as long as folder_fd_ stays open.
    if (::flock(folder_fd_, LOCK_EX | LOCK_NB) != 0) {
        folder_ = Folder::taken;
        std::cerr << "hrx: another program is saving into " << dir_.string() << "; this one plays on without saving\n";
        return false;
    }
    folder_ = Folder::ours;
    // Temporary files left by a program that ended mid-save: none is being
    // written now, since the folder is ours.
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(".store.json.new") != std::string::npos) fs::remove(it->path(), ec);
    return true;
}

bool FileStoreBackend::write(const std::string& store, const std::map<std::string, std::string>& values) {
    // A store that must not be overwritten is refused before the folder is touched. The folder is
    // made and locked at the first save, not when the backend is created.
    if (not_kept_.count(store) || !take_folder()) return false;
    std::string why;
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw and the whole save would be lost.
    return replace_file(file_of(store), {json(values).dump(2, ' ', false, json::error_handler_t::replace) + "\n"},
                        Durability::synced, why);
}

}  // namespace hrx
