#pragma once

// The monkey: a seeded stream of the input a player could give, sent to the
// game through the automation driver, with the game checked after every
// event. On a fault it prints the seed, the event and a driver script that
// replays the run to it. docs/reliability.md tells how to run it.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "automation/driver.hpp"

namespace hrx {

struct MonkeyOptions {
    long long events = 0;    // in all, shared out over the starts
    std::uint64_t seed = 1;  // of the game and of the events
    std::string start;       // a scene id or the menu label, or "" for the main menu and every scene
    std::string program = "hrx";
};

// What the monkey knows of the game it plays.
struct MonkeyHooks {
    // The root timeline's label of the main menu, where every run starts.
    std::string menu_label;
    // The driver commands that take the game from the main menu into a scene.
    std::function<std::vector<std::string>(const std::string& scene)> enter_scene;
    // The scenes to start in, read from the running game.
    std::function<std::vector<std::string>()> scene_ids;
    // "" when the game holds together, else what is wrong.
    std::function<std::string()> broken_invariant;
    // Name paths of the button opening the inventory and of its panel.
    std::string inventory_opener;
    std::string inventory_panel;
};

// A driver for a fresh run of the game, answering into `answers`.
using NewDriver = std::function<std::unique_ptr<Driver>(std::ostream& answers, std::ostream& errors)>;

// Returns 0 when every event passed; 1 after a fault, with the replay script
// on `out` and the fault on `err`.
int run_monkey(const MonkeyOptions& options, const NewDriver& new_driver, const MonkeyHooks& hooks, std::ostream& out,
               std::ostream& err);

}  // namespace hrx
