#pragma once

// Writes what the player does as a driver script: the seed, then each input
// after an advance_to of its game-clock time, and a final advance_to, so that
// replaying the file reaches the same state. Each line is flushed at once:
// a session that ends in a crash still replays up to it.

#include <cstdio>
#include <string>

#include "engine/runtime.hpp"

namespace hrx {

class SessionRecorder {
  public:
    SessionRecorder() = default;
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    bool open(const std::string& path, std::uint64_t seed, std::string& error);
    bool active() const { return out_ != nullptr; }
    void input(Nanos at, const std::string& command);
    void finish(Nanos at);

  private:
    void line(const std::string& text);
    std::FILE* out_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

}  // namespace hrx
