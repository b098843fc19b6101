#include "app/scene_units.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "game/scenes/castle/scene01.hpp"
#include "game/scenes/castle/scene02.hpp"
#include "game/scenes/castle/scene03.hpp"
#include "game/scenes/castle/scene04.hpp"
#include "game/scenes/castle/scene05.hpp"
#include "game/scenes/quarters/scene11.hpp"
#include "game/scenes/quarters/scene12.hpp"
#include "game/scenes/quarters/scene13.hpp"
#include "game/scenes/tower/scene06.hpp"
#include "game/scenes/tower/scene07.hpp"
#include "game/scenes/tower/scene08.hpp"
#include "game/scenes/tower/scene09.hpp"
#include "game/scenes/tower/scene10.hpp"

namespace hrx {

namespace {

using MakeUnit = game::SceneUnit (*)();

constexpr MakeUnit kUnits[] = {
    game::scene_01_unit, game::scene_02_unit, game::scene_03_unit, game::scene_04_unit, game::scene_05_unit,
    game::scene_06_unit, game::scene_07_unit, game::scene_08_unit, game::scene_09_unit, game::scene_10_unit,
    game::scene_11_unit, game::scene_12_unit, game::scene_13_unit,
};

// A few threads take the next unit to make in turn: the units differ in
// size by tens of times, so each thread ends about when the others do.
std::vector<game::SceneUnit> make_units() {
    constexpr std::size_t n = std::size(kUnits);
    std::vector<std::optional<game::SceneUnit>> made(n);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < n; i = next++) made[i] = kUnits[i]();
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    std::vector<game::SceneUnit> units;
    units.reserve(n);
    for (auto& unit : made) units.push_back(std::move(*unit));
    return units;
}

// Made once, on the thread that asked first or on one of their own.
const std::shared_future<std::vector<game::SceneUnit>>& units_made(std::launch how) {
    static std::mutex mutex;
    static std::shared_future<std::vector<game::SceneUnit>> made;
    std::lock_guard lock(mutex);
    if (!made.valid()) made = std::async(how, make_units).share();
    return made;
}

}  // namespace

void start_making_scene_units() { units_made(std::launch::async); }

const std::vector<game::SceneUnit>& scene_units() { return units_made(std::launch::deferred).get(); }

}  // namespace hrx
