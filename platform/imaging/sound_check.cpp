/*
 * Loads the whole WAV through SDL and frees the samples at once, since only the success of the
 * load and the byte count matter.
 */
#include "platform/imaging/sound_check.hpp"

#include <SDL.h>

namespace hrx {

bool can_decode_sound(const std::string& path, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &length)) {
        error = std::string("cannot play the sound: ") + SDL_GetError();
        return false;
    }
    SDL_FreeWAV(samples);
    if (length == 0) error = "the sound holds no samples";
    return length > 0;
}

}  // namespace hrx
