/*
 * Reads whole regular files under a size limit and turns JSON exceptions into short printable
 * messages. read_file opens first and then checks kind and size on the open descriptor, so the
 * checks apply to the very file that is read, even if the path is replaced meanwhile. Whatever the
 * failure, the caller's text is left empty.
 */
#include "engine/file_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hrx {

namespace {

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Expects a mode already known not to be a regular file; whatever matches no test is called a
// device.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is a device";
}

}  // namespace

FileRead read_file(const std::filesystem::path& file, std::string& text, std::string& why) {
    text.clear();
    // Non-blocking, so that opening a named pipe with no writer returns at once.
    Fd f{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
        why = std::strerror(errno);
        return FileRead::Unreadable;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        why = std::strerror(errno);
        return FileRead::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        why = kind_of(st.st_mode);
        return FileRead::Unreadable;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxReadFileBytes) {
        why = "is larger than " + std::to_string(kMaxReadFileBytes >> 20) + " MB";
        return FileRead::Unreadable;
    }
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            text.clear();
            return FileRead::Unreadable;
        }
        text.append(buf, static_cast<std::size_t>(n));
        // Checked again because the file may grow after fstat; exactly the limit still passes.
        if (text.size() > kMaxReadFileBytes) {
            why = "is larger than " + std::to_string(kMaxReadFileBytes >> 20) + " MB";
            text.clear();
            return FileRead::Unreadable;
        }
    }
    return FileRead::Ok;
}

std::string describe_json_error(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (auto id = what.find("] "); id != std::string::npos) what.erase(0, id + 2);
    if (dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
        if (what.rfind("parse error ", 0) == 0) what.erase(0, 12);
        if (auto quote = what.find("; last read"); quote != std::string::npos) what.resize(quote);
    } else if (auto quote = what.find(" '"); quote != std::string::npos) {
        what.resize(quote);
    }
    // The rest is the parser's own words; keep them to plain ASCII all the same.
    for (char& c : what)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return what.empty() ? "error " + std::to_string(e.id) : what;
}

}  // namespace hrx
