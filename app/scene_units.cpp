#include "app/scene_units.hpp"

#include <future>
#include <mutex>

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

std::vector<game::SceneUnit> make_units() {
    return {
        game::scene_01_unit(), game::scene_02_unit(), game::scene_03_unit(), game::scene_04_unit(),
        game::scene_05_unit(), game::scene_06_unit(), game::scene_07_unit(), game::scene_08_unit(),
        game::scene_09_unit(), game::scene_10_unit(), game::scene_11_unit(), game::scene_12_unit(),
        game::scene_13_unit(),
    };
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
