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
    const Inspector* inspector = nullptr;
};

// Creates the runtime with the given seed and starts the movie; throws
// MovieError when the movie cannot start. Called once, before the first
// command that needs the game.
using StartGame = std::function<DrivenGame(std::uint64_t seed)>;

// Exit codes of a script run.
enum DriverExit : int { exit_ok = 0, exit_script_error = 1 };

class Driver {
  public:
    Driver(DriverHost& host, StartGame start, std::uint64_t seed, std::ostream& out, std::ostream& err);

    // Runs every command of `in` (named `script_name` in messages) until the
    // end, `quit`, the game's exit or the first error. Returns a DriverExit.
    int run(std::istream& in, const std::string& script_name);

    // Starts the game now if no command has yet (for hosts that need it).
    DrivenGame& game();

  private:
    int start_for_empty_script(const std::string& script_name);
    nlohmann::json execute(const std::vector<std::string>& words);
    void answer(const nlohmann::json& a);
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
    nlohmann::json read(const std::vector<std::string>& w);
    nlohmann::json lifecycle(const std::vector<std::string>& w);
    nlohmann::json go_to(const std::vector<std::string>& w);
    nlohmann::json screenshot(const std::vector<std::string>& w);

    // Clock steps through the host; false when the host can run no further.
    void run_to(Nanos t);
    void run_frames(std::int64_t n);
    nlohmann::json clock_answer();
    Point reachable_point(const std::string& path);

    DriverHost& host_;
    StartGame start_;
    std::uint64_t seed_;
    std::ostream& out_;
    std::ostream& err_;
    DrivenGame game_;
    std::unique_ptr<NamePaths> paths_;
    bool started_ = false;
    bool stop_ = false;
};

}  // namespace hrx
