#pragma once

// What the automation driver needs from the program that hosts the game.
// The headless host runs the virtual clock at once; the window host runs its
// real-time loop (drawing, sound, events) until the game clock reaches the
// time asked for. The driver itself knows nothing of windows or SDL.

#include <string>
#include <vector>

#include "engine/runtime.hpp"

namespace hrx {

class DriverHost {
  public:
    virtual ~DriverHost() = default;

    // Runs the game until its clock reads `t` (never earlier than now).
    // False when the game can run no further (the window was closed); the
    // driver then stops as on `quit`.
    virtual bool advance_to(Runtime& rt, Nanos t) = 0;

    // Writes a PNG picture of the stage to `path`. False with `error` set
    // when it cannot (no renderer in this build, a file that cannot be
    // written).
    virtual bool screenshot(Runtime& rt, const std::string& path, std::string& error) = 0;

    // Every web address the game has asked to open so far, in order.
    virtual std::vector<std::string> opened_urls() const = 0;
};

}  // namespace hrx
