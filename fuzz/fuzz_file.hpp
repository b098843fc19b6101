#pragma once

// A file for a reader to read: the fuzzer's bytes written where the reader
// looks, in memory-backed storage when there is some.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hrx::fuzz {

inline std::filesystem::path work_dir(const std::string& name) {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto dir = base / ("hrx_fuzz_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

inline void write_bytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace hrx::fuzz
