/*
 * Stands in for a device by noting requests in plain lists, while stores and alpha masks do real
 * work through the shared backends and decoder.
 */
#include "platform/headless/headless_platform.hpp"

#include <algorithm>
#include <fstream>

#include "platform/imaging/image_decoder.hpp"

namespace hrx {

bool RecordingAudio::load(const std::string&, const std::string& path) {
    return std::ifstream(path, std::ios::binary).good();
}

// Channels count up from 1 and are not reused, so an entry in `stopped` can be matched to its
// play.
SoundChannel RecordingAudio::play(const std::string& id, long long times) {
    SoundChannel ch = next_++;
    plays.push_back({id, times, ch});
    return ch;
}

void RecordingAudio::stop(SoundChannel channel) { stopped.push_back(channel); }

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& store_dir, std::string arch) : arch_(std::move(arch)) {
    if (store_dir.empty()) stores_ = std::make_unique<MemoryStoreBackend>();
    else stores_ = std::make_unique<FileStoreBackend>(store_dir);
}

std::optional<AlphaMask> HeadlessPlatform::decode_mask(const GraphicAsset& g) { return decode_alpha_mask(g); }

}  // namespace hrx
