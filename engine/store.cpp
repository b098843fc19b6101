#include "engine/store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace hrx {

namespace {

// Forces a file or folder to the disk, so that a power loss after the rename
// finds the new save whole rather than empty.
bool sync_to_disk(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

KeyValueStore::KeyValueStore(StoreBackend& backend, std::string name)
    : backend_(backend), name_(std::move(name)), values_(backend_.read(name_)) {}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool KeyValueStore::flush() { return backend_.write(name_, values_); }

std::filesystem::path FileStoreBackend::file_of(const std::string& store) const {
    // Store names come from code, but keep them to one plain file name.
    std::string safe;
    for (char c : store) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    return dir_ / (safe + ".store.json");
}

std::map<std::string, std::string> FileStoreBackend::read(const std::string& store) {
    std::map<std::string, std::string> out;
    auto path = file_of(store);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return out;
    auto complain = [&](const std::string& why) {
        if (!reported_[store])
            std::cerr << "hrx: saved data " << path.string() << " is unreadable (" << why
                      << "); starting as if nothing was saved\n";
        reported_[store] = true;
        out.clear();
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        complain("cannot open");
        return out;
    }
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        complain("not a JSON object");
        return out;
    }
    for (auto& [k, v] : doc.items()) {
        if (!v.is_string()) {
            complain("value of \"" + k + "\" is not a text");
            return out;
        }
        out[k] = v.get<std::string>();
    }
    return out;
}

bool FileStoreBackend::write(const std::string& store, const std::map<std::string, std::string>& values) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto path = file_of(store);
    auto temp = path;
    temp += ".new";
    if (!write_file(temp, nlohmann::json(values).dump(2) + "\n")) return false;
    std::filesystem::rename(temp, path, ec);
    if (ec) return false;
    sync_to_disk(dir_, O_RDONLY | O_DIRECTORY);
    return true;
}

}  // namespace hrx
