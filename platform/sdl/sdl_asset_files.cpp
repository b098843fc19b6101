#include "platform/sdl/sdl_asset_files.hpp"

#include <SDL.h>
#if defined(__unix__) && !defined(__ANDROID__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

namespace hrx {

namespace {

// Something other than a file on the local file system, which SDL would open
// as one (a folder) or wait on (a named pipe); "" for a file or nothing.
std::string not_a_file(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    // A path the file system doesn't know is no error here: it may be an Android asset, which only
    // SDL can find.
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return "";
    return std::filesystem::is_directory(status) ? "is a directory" : "is not a regular file";
}

const std::string too_large = "is larger than " + std::to_string(kMaxReadFileBytes >> 20) + " MB";

}  // namespace

std::string sdl_asset_path(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

FileRead SdlAssetFiles::read(const std::string& path, std::string& text, std::string& why) const {
    text.clear();
    why = not_a_file(path);
    if (!why.empty()) return FileRead::Unreadable;
    SDL_RWops* rw = SDL_RWFromFile(sdl_asset_path(path).c_str(), "rb");
    if (!rw) return FileRead::Missing;
    // An early refusal for files whose size is known. SDL_RWsize is negative when it isn't, which
    // passes here, so the loop checks the running total as well.
    if (SDL_RWsize(rw) > static_cast<Sint64>(kMaxReadFileBytes)) why = too_large;
    char chunk[1 << 16];
    while (why.empty()) {
        std::size_t n = SDL_RWread(rw, chunk, 1, sizeof chunk);
        if (n == 0) break;
        text.append(chunk, n);
        if (text.size() > kMaxReadFileBytes) why = too_large;
    }
    SDL_RWclose(rw);
    if (why.empty()) return FileRead::Ok;
    // A refused file leaves no partial text behind.
    text.clear();
    return FileRead::Unreadable;
}

bool SdlAssetFiles::exists(const std::string& path) const {
#if defined(__unix__) && !defined(__ANDROID__)
    // SDL opens a desktop's files with the C library: a regular file it may
    // read opens. Asked of every picture at load, so without opening it.
    const std::string opened = sdl_asset_path(path);
    struct stat st {};
    return ::stat(opened.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(opened.c_str(), R_OK) == 0;
#else
    if (!not_a_file(path).empty()) return false;
    SDL_RWops* rw = SDL_RWFromFile(sdl_asset_path(path).c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
#endif
}

}  // namespace hrx
