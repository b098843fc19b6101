#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform.hpp"

namespace hrx {

// A named store of text values; changes reach the backend on flush only.
class KeyValueStore {
  public:
    KeyValueStore(StoreBackend& backend, std::string name);
    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, std::string value);
    bool flush();
    const std::string& name() const { return name_; }

  private:
    StoreBackend& backend_;
    std::string name_;
    std::map<std::string, std::string> values_;
};

// Stores as JSON files in a folder, one file a store. A flush writes a new
// file and renames it over the old one, so an interrupted save leaves the
// previous one whole. An unreadable file counts as an empty store and is
// reported once on stderr.
class FileStoreBackend : public StoreBackend {
  public:
    explicit FileStoreBackend(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::map<std::string, std::string> read(const std::string& store) override;
    bool write(const std::string& store, const std::map<std::string, std::string>& values) override;
    std::filesystem::path file_of(const std::string& store) const;

  private:
    std::filesystem::path dir_;
    std::map<std::string, bool> reported_;
};

class MemoryStoreBackend : public StoreBackend {
  public:
    std::map<std::string, std::string> read(const std::string& store) override { return data_[store]; }
    bool write(const std::string& store, const std::map<std::string, std::string>& values) override {
        data_[store] = values;
        return true;
    }

  private:
    std::map<std::string, std::map<std::string, std::string>> data_;
};

}  // namespace hrx
