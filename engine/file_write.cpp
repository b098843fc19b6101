/*
 * Replaces a file in one step: replace_file() fills a temporary file through write_new_file(),
 * then renames it over the target, which keeps its old content until then.
 */
#include "engine/file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace hrx {

namespace {

std::atomic<unsigned> temporary_files{0};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, and the caller builds its message from it.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool write_new_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                    Durability durability, std::string& why) {
    // O_EXCL refuses a path that already exists, so the unlink on failure is reached just for a
    // file made here.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::string_view piece : pieces) ok = ok && write_all(fd, piece);
    if (ok && durability == Durability::synced) ok = ::fsync(fd) == 0;
    // Read before close(), which may overwrite errno.
    if (!ok) why = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

bool replace_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                  Durability durability, std::string& why) {
    std::filesystem::path temp = path;
    // The process id and counter keep names apart between processes and calls; staying in the
    // target's folder lets rename() work without crossing file systems.
    temp += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++temporary_files);
    if (!write_new_file(temp, pieces, durability, why)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The result is ignored: by now the new file is already in place.
    if (durability == Durability::synced) sync_folder(path.parent_path());
    return true;
}

bool sync_folder(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace hrx
