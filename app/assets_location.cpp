/*
 * Finds the running program's folder through the /proc/self/exe link and looks for the installed
 * assets relative to it; if the link cannot be read or that folder does not exist, the build
 * tree's path is returned unchecked.
 */
#include "app/assets_location.hpp"

#include <filesystem>

namespace hrx {

namespace fs = std::filesystem;

namespace {

fs::path program_dir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

std::string game_assets_dir(const std::string& installed, const std::string& build_tree) {
    fs::path dir = program_dir();
    if (dir.empty()) return build_tree;
    fs::path candidate = (dir / installed).lexically_normal();
    std::error_code ec;
    return fs::is_directory(candidate, ec) ? candidate.string() : build_tree;
}

}  // namespace hrx
