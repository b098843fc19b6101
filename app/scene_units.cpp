#include "app/scene_units.hpp"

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

const std::vector<game::SceneUnit>& scene_units() {
    static const std::vector<game::SceneUnit> units = {
        game::scene_01_unit(), game::scene_02_unit(), game::scene_03_unit(), game::scene_04_unit(),
        game::scene_05_unit(), game::scene_06_unit(), game::scene_07_unit(), game::scene_08_unit(),
        game::scene_09_unit(), game::scene_10_unit(), game::scene_11_unit(), game::scene_12_unit(),
        game::scene_13_unit(),
    };
    return units;
}

}  // namespace hrx
