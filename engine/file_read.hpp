#pragma once

// Reading files that outside hands may have damaged or replaced: saves,
// settings, texts and art. A directory, a named pipe or a device where a file
// should be is a fault to report, never a hang or an exception.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace hrx {

enum class FileRead { Ok, Missing, Unreadable };

// Files larger than this are refused rather than read into memory.
inline constexpr std::size_t kMaxReadFileBytes = 64u << 20;

// Reads the whole regular file into `text`. On Unreadable, `why` says what
// is wrong ("is a directory", "Permission denied").
FileRead read_file(const std::filesystem::path& file, std::string& text, std::string& why);

// Why the parser refused a JSON text, in words, without its quote of the
// text around the fault: that quote may hold invalid UTF-8 or a value meant
// to stay private. "at line 3, column 1: syntax error while parsing value -
// invalid literal", "number overflow parsing". Besides syntax errors the
// parser throws other json::exceptions (a number beyond a double).
std::string describe_json_error(const nlohmann::json::exception& e);

}  // namespace hrx
