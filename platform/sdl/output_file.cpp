/*
 * Opens a file without emptying it, checks what was opened, and only then truncates it and wraps
 * it in a stream, which the caller hands back to be flushed and closed.
 */
#include "platform/sdl/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hrx {

std::FILE* open_output_file(const std::string& path, std::string& error) {
    struct stat st {};
    // A path that does not exist yet passes, as stat fails on it.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": it is not a regular file";
        return nullptr;
    }
    // Without blocking, should a pipe take its place meanwhile: one with no
    // reader would hold the open for ever.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // Asks the descriptor, not the path, which may name something else by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "cannot write " + path + ": it is not a regular file";
        return nullptr;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
    }
    return file;
}

bool close_output_file(std::FILE* file, const std::string& path, std::string& error) {
    // ferror also catches a write that failed before this flush.
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    int why = errno;
    // fclose stands first in the test so that it runs even after a failed flush.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) error = "cannot write " + path + ": " + std::strerror(why ? why : errno);
    return ok;
}

}  // namespace hrx
