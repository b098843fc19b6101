/*
 * Builds one ordered list of codes, the environment's locale before SDL's; each name goes through
 * language_of_locale, then add_once, which drops empty codes and repeats.
 */
#include "platform/locale/system_languages.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace hrx {

std::string language_of_locale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter: "pt_BR" gives "pt", while "C.UTF-8" gives "c", too short
        // to pass below.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "";
    return code;
}

namespace {

void add_once(std::vector<std::string>& codes, const std::string& code) {
    if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

}  // namespace

std::vector<std::string> system_languages() {
    std::vector<std::string> codes;
#ifndef __ANDROID__
    // The first variable set and not empty ends the search, even when it names no language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"})
        if (const char* value = std::getenv(variable); value && *value) {
            add_once(codes, language_of_locale(value));
            break;
        }
#endif
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l) add_once(codes, language_of_locale(l->language));
        SDL_free(locales);
    }
    return codes;
}

}  // namespace hrx
