#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/platform.hpp"

namespace hrx {

// A named store of text values; changes reach the backend on flush only.
class KeyValueStore {
  public:
    KeyValueStore(StoreBackend& backend, std::string name);
    std::optional<std::string> get(const std::string& key) const;
    // Calls each watcher of the key with the new value, when it changes.
    void set(const std::string& key, std::string value);
    // Another part of the program that must follow a setting the moment it
    // is changed, without asking for it every frame.
    void watch(const std::string& key, std::function<void(const std::string& value)> on_change);
    bool flush();
    const std::string& name() const { return name_; }
    // Why the saved data could not be read whole when the store was opened;
    // "" when it was read whole, there was none, or a flush has since
    // written it anew.
    const std::string& read_fault() const { return read_fault_; }

  private:
    StoreBackend& backend_;
    std::string name_;
    std::map<std::string, std::string> values_;
    std::multimap<std::string, std::function<void(const std::string&)>> watchers_;
    std::string read_fault_;
};

// Stores as JSON files in a folder, one file a store. A flush writes a new
// file under a name of its own and renames it over the old one, so an
// interrupted save leaves the previous one whole. One program at a time
// writes into a folder: the first write takes an advisory lock on it, and a
// program that finds it taken says so and saves nothing. A file that cannot
// be read whole gives the values that can be read one by one; before
// anything can replace it, it is kept beside the store as
// "NAME.store.json.unreadable" (then "-2", "-3", ...), the newest
// kKeptUnreadable of them, and a store whose file could not be kept is
// never overwritten.
class FileStoreBackend : public StoreBackend {
  public:
    static constexpr int kKeptUnreadable = 5;
    explicit FileStoreBackend(std::filesystem::path dir);
    ~FileStoreBackend() override;
    FileStoreBackend(const FileStoreBackend&) = delete;
    FileStoreBackend& operator=(const FileStoreBackend&) = delete;
    StoreContents read(const std::string& store) override;
    bool write(const std::string& store, const std::map<std::string, std::string>& values) override;
    std::filesystem::path file_of(const std::string& store) const;

  private:
    enum class Folder { untried, ours, taken };
    bool take_folder();

    std::filesystem::path dir_;
    std::set<std::string> not_kept_;
    Folder folder_ = Folder::untried;
    int folder_fd_ = -1;
};

class MemoryStoreBackend : public StoreBackend {
  public:
    StoreContents read(const std::string& store) override { return {data_[store], {}}; }
    bool write(const std::string& store, const std::map<std::string, std::string>& values) override {
        data_[store] = values;
        return true;
    }

  private:
    std::map<std::string, std::map<std::string, std::string>> data_;
};

// What a store may hold, far beyond what the game writes (a few short
// values): a store read within these is always one that can be saved back
// and read again.
inline constexpr int kMaxStoreValues = 64;
inline constexpr std::size_t kMaxStoreKeyBytes = 64;
inline constexpr std::size_t kMaxStoreValueBytes = 4096;
// Of a store with too many members, so few are read that the game's own
// values still fit when it is saved back.
inline constexpr std::size_t kKeptStoreValues = 48;

// The members of a JSON object read one by one: each key whose value is a
// text, as far as the text can be read; `fault` names the first member that
// could not be read. Values of other types, broken members, members beyond
// the limits above and any past the first kMaxStoreValues are left out.
StoreContents read_store_text(const std::string& text);

}  // namespace hrx
