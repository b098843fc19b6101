#pragma once

// The automation driver: runs a script of commands, one a line, against the
// game and answers each with one line of JSON, flushed at once, so another
// program can drive the game over a pipe. docs/automation.md is the protocol.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "automation/driver_host.hpp"
#include "automation/name_path.hpp"
#include "engine/inspect.hpp"
#include "engine/runtime.hpp"

namespace hrx {

// The running game as the driver sees it.
struct DrivenGame {
    Runtime* runtime = nullptr;
    std::shared_ptr<Clip> root;
    Inspector* inspector = nullptr;
};

// Creates the runtime with the given seed and starts the movie; throws
// MovieError when the movie cannot start. Called once, before the first
// command that needs the game.
using StartGame = std::function<DrivenGame(std::uint64_t seed)>;

// On the stage, it and every ancestor visible: what the driver's "shown" means.
bool shown(const DisplayObject& obj);

// Exit codes of a script run.
enum DriverExit : int { exit_ok = 0, exit_script_error = 1 };

struct DriverOptions {
    // A failed command is answered and the next one read; the run then
    // exits with exit_script_error.
    bool keep_going = false;
};

// Bounds on what one command may ask of the game clock, so that no count or
// time passes what the clock holds (nanoseconds in 64 bits) and no command
// runs for hours.
struct ClockBounds {
    static constexpr double max_run_ms = 86'400'000;    // a day of game time per command
    static constexpr long long max_frames = 1'036'800;  // a day of frames at 12 a second
    static constexpr double max_clock_ms = 1e12;        // about 31 years: the clock goes no further
};

class Driver {
  public:
    Driver(DriverHost& host, StartGame start, std::uint64_t seed, std::ostream& out, std::ostream& err,
           DriverOptions options = {});

    // Runs every command of `in` (named `script_name` in messages) until the
    // end, `quit`, the game's exit or the first error (with keep_going, an
    // error that leaves nothing to drive). Returns a DriverExit.
    int run(std::istream& in, const std::string& script_name);

    // Starts the game now if no command has yet (for hosts that need it).
    DrivenGame& game();

  private:
    int start_for_empty_script(const std::string& script_name);
    nlohmann::json execute(const std::vector<std::string>& words);
    void answer(const nlohmann::json& a);
    void fail(const std::string& script_name, int line_no, const std::string& error);
    void check_faults();

    // Commands.
    nlohmann::json seed(const std::vector<std::string>& w);
    nlohmann::json tap(const std::vector<std::string>& w);
    nlohmann::json press(const std::vector<std::string>& w);
    nlohmann::json drag(const std::vector<std::string>& w);
    nlohmann::json pointer_at(const std::vector<std::string>& w);
    nlohmann::json advance(const std::vector<std::string>& w);
    nlohmann::json until(const std::vector<std::string>& w);
    nlohmann::json get(const std::vector<std::string>& w);
    nlohmann::json hit(const std::vector<std::string>& w);
    nlohmann::json ad_status(const std::vector<std::string>& w);
    nlohmann::json read(const std::vector<std::string>& w);
    nlohmann::json lifecycle(const std::vector<std::string>& w);
    nlohmann::json go_to(const std::vector<std::string>& w);
    nlohmann::json screenshot(const std::vector<std::string>& w);

    // Clock steps through the host; throw when the host can run no further.
    void run_to(Nanos t);
    void run_frames(long long n, const std::string& command);
    Nanos run_bound(Nanos t, const std::string& command) const;
    nlohmann::json clock_answer();
    Point reachable_point(const std::string& path);

    DriverHost& host_;
    StartGame start_;
    std::uint64_t seed_;
    std::ostream& out_;
    std::ostream& err_;
    DriverOptions options_;
    DrivenGame game_;
    std::unique_ptr<NamePaths> paths_;
    bool started_ = false;
    bool stop_ = false;
};

}  // namespace hrx
