#pragma once

// Writing files that must never be found half written (saves, the picture
// cache): a file of its own is written beside the target and renamed over
// it, so a reader finds the old file or the new one whole. A link placed at
// any name written is never followed.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hrx {

enum class Durability {
    synced,   // on the disk before the call returns: a save survives a power loss
    unsynced  // left to the system: for what is checked when read and rebuilt
};

// Writes the pieces, in order, into a file that did not exist
// (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600), whole or not at all: a partial
// one is removed. Whatever already has the name, a link included, is left
// alone. False with `why` set (the system's words) on failure.
bool write_new_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                    Durability durability, std::string& why);

// Replaces `path` with the pieces through "PATH.new-PID-N", renamed over it.
// On failure neither file changes and no temporary file stays.
bool replace_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                  Durability durability, std::string& why);

// Forces a folder's entries to the disk, so a rename in it survives a power loss.
bool sync_folder(const std::filesystem::path& dir);

}  // namespace hrx
