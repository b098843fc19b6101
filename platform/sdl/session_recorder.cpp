/*
 * Writes a session's inputs as a text script: the seed, then a time before each command, and a
 * last time at the end. Each line is flushed at once, so the file keeps up with play, and a failed
 * write is reported only once while the game goes on.
 */
#include "platform/sdl/session_recorder.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

#include "platform/sdl/output_file.hpp"

namespace hrx {

namespace {

// Six decimals keep single nanoseconds: 5'000'000 gives "5", 16'666'667 gives "16.666667".
std::string milliseconds(Nanos t) {
    if (t % 1'000'000 == 0) return std::to_string(t / 1'000'000);
    std::ostringstream s;
    s.precision(6);
    s << std::fixed << static_cast<double>(t) / 1e6;
    return s.str();
}

}  // namespace

SessionRecorder::~SessionRecorder() {
    // Reached with a file still open when finish was not called; no last time is written then.
    if (out_) std::fclose(out_);
}

bool SessionRecorder::open(const std::string& path, std::uint64_t seed, std::string& error) {
    out_ = open_output_file(path, error);
    if (!out_) {
        error = "cannot write the recording: " + error;
        return false;
    }
    path_ = path;
    line("seed " + std::to_string(seed));
    return true;
}

void SessionRecorder::input(Nanos at, const std::string& command) {
    if (!active()) return;
    line("advance_to " + milliseconds(at));
    line(command);
}

void SessionRecorder::finish(Nanos at) {
    if (!active()) return;
    line("advance_to " + milliseconds(at));
    std::string error;
    bool closed = close_output_file(out_, path_, error);
    // Cleared so that the destructor does not close the file again.
    out_ = nullptr;
    if (!closed && !failed_) std::cerr << "hrx: the recording is incomplete: " << error << '\n';
}

void SessionRecorder::line(const std::string& text) {
    bool ok = std::fputs((text + "\n").c_str(), out_) >= 0 && std::fflush(out_) == 0;
    if (!ok && !failed_) {
        failed_ = true;
        std::cerr << "hrx: cannot write the recording " << path_ << ": " << std::strerror(errno) << '\n';
    }
}

}  // namespace hrx
