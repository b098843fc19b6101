/*
 * Carries the sound choice between g.newvol and the settings store as \"on\" or \"off\"; a missing
 * or unknown value leaves the volume untouched.
 */
#include "game/shell/sound_setting.hpp"

#include <string>

#include "game/shell/flow.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

void restore_sound_setting(Game& g) {
    auto stored = g.rt.open_store(kSettingsStore).get(kSoundKey);
    if (!stored || *stored == "on") return;
    if (*stored != "off") {
        // Told by its size, not quoted: the value may be long or unprintable.
        g.rt.report_fault(std::string("the store ") + kSettingsStore + " holds a value of " +
                          std::to_string(stored->size()) + " bytes under \"" + kSoundKey +
                          "\", neither \"on\" nor \"off\"; the sound stays on");
        return;
    }
    // remember_sound_setting judges by newvol, so it is set along with the volume itself.
    g.newvol = 0;
    setVol(g, 0);
}

void remember_sound_setting(Game& g) {
    KeyValueStore& store = g.rt.open_store(kSettingsStore);
    // Only on or off is kept, not the level: 0 is stored as \"off\", anything else as \"on\".
    store.set(kSoundKey, g.newvol == 0 ? "off" : "on");
    if (!store.flush())
        g.rt.report_fault(std::string("the sound setting could not be written to the store ") + kSettingsStore);
}

}  // namespace hrx::game
