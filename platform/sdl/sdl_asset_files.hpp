#pragma once

// The game's files through SDL's file access: plain files on a desktop, the
// app package's assets on Android.

#include "engine/asset_files.hpp"

namespace hrx {

class SdlAssetFiles : public AssetFiles {
  public:
    FileRead read(const std::string& path, std::string& text, std::string& why) const override;
    bool exists(const std::string& path) const override;
};

// A path as SDL's Android asset access knows it: "fonts/a.ttf", not
// "./fonts/a.ttf".
std::string sdl_asset_path(const std::string& path);

}  // namespace hrx
