#include "game/shell/language.hpp"

#include <algorithm>

#include "game/shell/art_texts.hpp"
#include "game/shell/game.hpp"
#include "game/shell/sound_setting.hpp"

namespace hrx::game {

const std::vector<std::string>& shipped_languages() {
    static const std::vector<std::string> languages = {kEnglish, "fr"};
    return languages;
}

std::string text_file(const std::string& assets_dir, const std::string& language) {
    return assets_dir + "/text/" + language + ".json";
}

namespace {

bool is_shipped(const std::string& language) {
    const auto& all = shipped_languages();
    return std::find(all.begin(), all.end(), language) != all.end();
}

void remember_language(Game& g) {
    KeyValueStore& store = g.rt.open_store(kSettingsStore);
    store.set(kLanguageKey, g.language);
    if (!store.flush())
        g.rt.report_fault(std::string("the language setting could not be written to the store ") + kSettingsStore);
}

void overlay_table(TextTable& base, const TextTable& over) {
    for (const std::string& key : over.keys()) base.add(key, over.get(key));
}

}  // namespace

std::string system_choice(const std::vector<std::string>& preferred) {
    for (const std::string& language : preferred)
        if (is_shipped(language)) return language;
    return kEnglish;
}

std::string next_language(const std::string& language) {
    const auto& all = shipped_languages();
    auto at = std::find(all.begin(), all.end(), language);
    if (at == all.end() || ++at == all.end()) return all.front();
    return *at;
}

void choose_language(Game& g) {
    g.language = system_choice(g.rt.platform().preferred_languages());
    auto stored = g.rt.open_store(kSettingsStore).get(kLanguageKey);
    if (!stored) return;
    if (is_shipped(*stored)) {
        g.language = *stored;
        return;
    }
    // Told by its size, not quoted: the value may be long or unprintable.
    g.rt.report_fault(std::string("the store ") + kSettingsStore + " holds a value of " +
                      std::to_string(stored->size()) + " bytes under \"" + kLanguageKey +
                      "\", not a language the game ships; the system's language (" + g.language + ") is used");
}

void overlay_texts(GameTexts& base, const GameTexts& over) {
    overlay_table(base.dialogue_array, over.dialogue_array);
    overlay_table(base.inventory_item_info, over.inventory_item_info);
    overlay_table(base.scene_title_array, over.scene_title_array);
    overlay_table(base.scene_objectives_array, over.scene_objectives_array);
    overlay_table(base.hints_array, over.hints_array);
    overlay_table(base.instructions_array, over.instructions_array);
    overlay_table(base.lose_cause_array, over.lose_cause_array);
    overlay_table(base.message_array, over.message_array);
    overlay_table(base.ui, over.ui);
    overlay_table(base.art_texts, over.art_texts);
}

void load_texts(Game& g) {
    std::vector<std::string> faults;
    const TextNeeds needs = text_needs(g.scenes);
    const AssetFiles& files = g.rt.platform().asset_files();
    GameTexts texts = read_game_texts(text_file(g.rt.assets_dir(), kEnglish), needs, faults, files);
    if (g.language != kEnglish)
        overlay_texts(texts, read_game_texts(text_file(g.rt.assets_dir(), g.language), needs, faults, files));
    g.texts = std::move(texts);
    for (auto& f : faults) g.rt.report_fault(f);
    retitle_art(g);
}

void switch_language(Game& g) {
    g.language = next_language(g.language);
    remember_language(g);
    load_texts(g);
}

}  // namespace hrx::game
