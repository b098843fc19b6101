#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif
#ifdef __ANDROID__
#include <jni.h>
#endif

#include "engine/store.hpp"
#include "platform/imaging/picture_cache.hpp"
#include "platform/locale/system_languages.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace hrx {

namespace {

constexpr int kMixChannels = 32;
// Every sound the game ships is 22050 Hz mono 16-bit. Mixing at that rate
// and width costs a quarter of 44.1 kHz stereo and keeps the loaded sounds
// at their files' size; a device that takes only its own rate and channels
// gets them, and SDL_mixer converts each sound once as it loads. A buffer
// of 2048 frames (93 ms) wakes the mixer 11 times a second: what a still
// screen costs is mostly those wakes, paused device or not.
constexpr int kDeviceRate = 22050;
constexpr int kDeviceChannels = 1;
constexpr int kDeviceFrames = 2048;

int mix_volume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// Mix_PlayChannel plays loops + 1 times; the game counts plays.
int loops_for(long long times) { return static_cast<int>(std::clamp<long long>(times, 1, INT_MAX) - 1); }

std::unique_ptr<StoreBackend> make_store(const std::filesystem::path& store_dir) {
    if (!store_dir.empty()) return std::make_unique<FileStoreBackend>(store_dir);
    char* pref = SDL_GetPrefPath("HRX", "HRX");
    if (!pref) {
        std::cerr << "hrx: no folder for saved games (" << SDL_GetError()
                  << "); this session's saves are lost when the game closes\n";
        return std::make_unique<MemoryStoreBackend>();
    }
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return std::make_unique<FileStoreBackend>(dir);
}

#ifdef __ANDROID__
// Context.getCacheDir(): the app's own cache, which the system may clear
// when storage runs low and which is not backed up.
std::filesystem::path android_cache_dir() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) return {};
    std::filesystem::path out;
    jclass context = env->GetObjectClass(activity);
    jmethodID get_cache_dir = env->GetMethodID(context, "getCacheDir", "()Ljava/io/File;");
    jobject file = get_cache_dir ? env->CallObjectMethod(activity, get_cache_dir) : nullptr;
    if (file && !env->ExceptionCheck()) {
        jclass file_class = env->GetObjectClass(file);
        jmethodID get_path = env->GetMethodID(file_class, "getAbsolutePath", "()Ljava/lang/String;");
        auto text = get_path ? static_cast<jstring>(env->CallObjectMethod(file, get_path)) : nullptr;
        if (text && !env->ExceptionCheck()) {
            if (const char* chars = env->GetStringUTFChars(text, nullptr)) {
                out = chars;
                env->ReleaseStringUTFChars(text, chars);
            }
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(file_class);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (file) env->DeleteLocalRef(file);
    env->DeleteLocalRef(context);
    env->DeleteLocalRef(activity);
    return out;
}
#endif

// The XDG rules: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
std::filesystem::path system_cache_dir() {
#ifdef __ANDROID__
    return android_cache_dir();
#else
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "HRX";
    if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".cache" / "HRX";
    return {};
#endif
}

// On desktop Linux SDL hands the address to xdg-open and reports success
// whether or not it exists; without it nothing can open the address.
bool has_browser_opener() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
#else
    return true;
#endif
}

bool is_web_address(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    return starts("http://") || starts("https://");
}

}  // namespace

std::string build_architecture() {
#if defined(__aarch64__) || defined(__arm__)
    return "ARM";
#elif defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "x86";
#else
    return "unknown";
#endif
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceFrames) != 0) {
        std::cerr << "hrx: cannot open the audio device (" << SDL_GetError() << "); the game runs silent\n";
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kMixChannels);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::load(const std::string& id, const std::string& path) {
    if (!open_) return false;
    if (chunks_.count(id)) return true;
    Mix_Chunk* chunk = Mix_LoadWAV(sdl_asset_path(path).c_str());
    if (!chunk) {
        std::cerr << "hrx: cannot load sound " << path << ": " << Mix_GetError() << '\n';
        return false;
    }
    // Converting to the device's format leaves the samples in a buffer made
    // for the conversion's widest step, several times their size.
    if (chunk->allocated)
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
    chunks_[id] = chunk;
    return true;
}

SoundChannel SdlAudio::play(const std::string& id, long long times) {
    auto it = chunks_.find(id);
    if (!open_ || it == chunks_.end()) return 0;
    int channel = Mix_PlayChannel(-1, it->second, loops_for(times));
    if (channel < 0) return 0;  // every channel busy: the sound is skipped
    std::erase_if(playing_, [channel](const auto& p) { return p.second.mix_channel == channel; });
    SoundChannel handle = next_++;
    playing_[handle] = {channel, it->second};
    return handle;
}

bool SdlAudio::playing(SoundChannel channel) const {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return false;
    return Mix_Playing(it->second.mix_channel) && Mix_GetChunk(it->second.mix_channel) == it->second.chunk;
}

void SdlAudio::stop(SoundChannel channel) {
    // A mixer channel is reused once its sound ends: stop only our own sound.
    if (playing(channel)) Mix_HaltChannel(playing_[channel].mix_channel);
    playing_.erase(channel);
}

void SdlAudio::set_volume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (!open_) return;
    Mix_MasterVolume(mix_volume(volume_));
    Mix_VolumeMusic(mix_volume(volume_));
}

std::filesystem::path picture_cache_folder() {
    std::filesystem::path dir = system_cache_dir();
    return dir.empty() ? dir : dir / "pictures";
}

PictureCache* picture_cache_of(Runtime& rt) {
    auto* sdl = dynamic_cast<SdlPlatform*>(&rt.platform());
    return sdl ? sdl->picture_cache() : nullptr;
}

SdlPlatform::SdlPlatform(Options options)
    : stores_(make_store(options.store_dir)), arch_(options.arch.empty() ? build_architecture() : options.arch) {
    if (!options.picture_cache_dir.empty())
        pictures_ = std::make_unique<PictureCache>(options.picture_cache_dir, PictureCache::kDefaultLimitBytes,
                                                   [this](const std::string& fault) { report_fault(fault); });
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::open_url(const std::string& url) {
    urls_.push_back(url);
    if (!is_web_address(url)) {
        std::cerr << "hrx: not opening \"" << url << "\": only http and https addresses are opened\n";
        return false;
    }
    if (!has_browser_opener()) {
        std::cerr << "hrx: cannot open " << url << ": no web browser opener (xdg-open) is installed\n";
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "hrx: cannot open " << url << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

std::optional<AlphaMask> SdlPlatform::decode_mask(const GraphicAsset& g) {
    return cached_alpha_mask(pictures_.get(), g);
}

std::vector<std::string> SdlPlatform::preferred_languages() const { return system_languages(); }

void SdlPlatform::report_fault(const std::string& text) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "hrx: %s", text.c_str());
}

}  // namespace hrx
