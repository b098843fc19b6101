/*
 * Serves asset reads straight from the local file system through one shared, stateless object; a
 * path that cannot be queried counts as not existing.
 */
#include "engine/asset_files.hpp"

namespace hrx {

namespace {

class LocalFiles : public AssetFiles {
  public:
    FileRead read(const std::string& path, std::string& text, std::string& why) const override {
        return read_file(path, text, why);
    }
    bool exists(const std::string& path) const override {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    }
};

}  // namespace

const AssetFiles& local_files() {
    static const LocalFiles files;
    return files;
}

}  // namespace hrx
