#pragma once

// The files shipped with the game. On a desktop they are plain files; in a
// phone's app package only the platform can open them, so the engine and the
// game read them through this.

#include <string>

#include "engine/file_read.hpp"

namespace hrx {

class AssetFiles {
  public:
    virtual ~AssetFiles() = default;
    // The whole file, as read_file() reads it.
    virtual FileRead read(const std::string& path, std::string& text, std::string& why) const = 0;
    // A file, not a folder, that can be opened.
    virtual bool exists(const std::string& path) const = 0;
};

// Plain files of the local file system.
const AssetFiles& local_files();

}  // namespace hrx
