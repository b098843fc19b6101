/*
 * Fills g.texts for g.language by reading the English tables as a base and laying the chosen
 * language over them. choose_language has to set g.language before load_texts runs;
 * switch_language moves it on, stores it and loads again. Faults met on the way go to the
 * runtime's report.
 */
#include "game/shell/language.hpp"

#include "game/shell/art_texts.hpp"
#include "game/shell/game.hpp"
#include "game/shell/sound_setting.hpp"

namespace hrx::game {

namespace {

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

void choose_language(Game& g) {
    LanguageChoice choice = chosen_language(g.rt);
    g.language = choice.language;
    if (choice.fault) g.rt.report_fault(*choice.fault);
}

void overlay_texts(GameTexts& base, const GameTexts& over) {
    for (const auto& [name, table] : kTextTables) overlay_table(base.*table, over.*table);
}

void load_texts(Game& g) {
    std::vector<std::string> faults;
    const TextNeeds needs = text_needs(g.scenes);
    const AssetFiles& files = g.rt.platform().asset_files();
    auto read = [&](const std::string& language) {
        auto checked = g.texts_read_at_load.find(language);
        // A table read earlier is moved out, not copied, so each language is asked for once and
        // the map is emptied below. It adds no faults here, and a later switch reads from the
        // files.
        if (checked != g.texts_read_at_load.end()) return std::move(checked->second);
        return read_game_texts(text_file(g.rt.assets_dir(), language), needs, faults, files);
    };
    GameTexts texts = read(kEnglish);
    if (g.language != kEnglish) overlay_texts(texts, read(g.language));
    g.texts_read_at_load.clear();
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
