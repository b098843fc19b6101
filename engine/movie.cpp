#include "engine/movie.hpp"

namespace hrx {

const Keyframe* Layer::key_at(int frame) const {
    for (auto& k : keys)
        if (frame >= k.frame && frame <= k.last) return &k;
    return nullptr;
}

std::optional<int> ClipClass::frame_of(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

std::string ClipClass::label_at(int frame) const {
    std::string found;
    int best = 0;
    for (auto& [l, f] : labels)
        if (f <= frame && f > best) {
            best = f;
            found = l;
        }
    return found;
}

const ClipClass* Movie::find_class(const std::string& cls) const {
    auto it = classes.find(cls);
    return it == classes.end() ? nullptr : &it->second;
}

}  // namespace hrx
