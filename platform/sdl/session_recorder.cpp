/*
 * Turns game-clock times and commands into lines of a script file. input and finish do nothing
 * unless open has succeeded, and finish closes the file, so later calls write nothing.
 */
#include "platform/sdl/session_recorder.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

namespace hrx {

namespace {

std::string milliseconds(Nanos t) {
    // Whole milliseconds print as integers, others with six decimals, enough for one nanosecond:
    // 2000000 gives "2", 1500000 gives "1.500000".
    if (t % 1'000'000 == 0) return std::to_string(t / 1'000'000);
    std::ostringstream s;
    s.precision(6);
    s << std::fixed << static_cast<double>(t) / 1e6;
    return s.str();
}

}  // namespace

bool SessionRecorder::open(const std::string& path, std::uint64_t seed, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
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
    out_.close();
}

void SessionRecorder::line(const std::string& text) {
    out_ << text << '\n';
    out_.flush();
    // failed_ limits the message to one per recorder; the game plays on without a complete
    // recording.
    if (!out_ && !failed_) {
        failed_ = true;
        std::cerr << "hrx: cannot write the recording " << path_ << ": " << std::strerror(errno) << '\n';
    }
}

}  // namespace hrx
