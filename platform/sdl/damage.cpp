#include "platform/sdl/damage.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace hrx {

namespace {

// Merging two regions pays while their bounding box is at most this much
// larger than the two together: one redraw of a little more beats two passes.
constexpr double kMergeGrowth = 1.5;
constexpr std::size_t kMaxRegions = 16;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

// By object, then by index.
bool earlier(const std::pair<const DisplayObject*, std::size_t>& a,
             const std::pair<const DisplayObject*, std::size_t>& b) {
    if (a.first != b.first) return std::less<const DisplayObject*>()(a.first, b.first);
    return a.second < b.second;
}

SDL_Rect bounding(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

}  // namespace

void ChangeFinder::mark_longest_increasing() {
    const std::vector<std::size_t>& v = unchanged_;
    tails_.clear();  // index into v of the smallest tail of each length
    before_.assign(v.size(), SIZE_MAX);
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto at = std::lower_bound(tails_.begin(), tails_.end(), v[i],
                                   [&](std::size_t t, std::size_t x) { return v[t] < x; });
        if (at != tails_.begin()) before_[i] = *(at - 1);
        if (at == tails_.end()) tails_.push_back(i);
        else *at = i;
    }
    in_order_.assign(v.size(), false);
    for (std::size_t i = tails_.empty() ? SIZE_MAX : tails_.back(); i != SIZE_MAX; i = before_[i]) in_order_[i] = true;
}

const std::vector<SDL_Rect>& ChangeFinder::changed(const std::vector<DrawItem>& before,
                                                   const std::vector<DrawItem>& after) {
    old_index_.clear();
    for (std::size_t i = 0; i < before.size(); ++i) old_index_.emplace_back(before[i].object, i);
    std::sort(old_index_.begin(), old_index_.end(), earlier);
    matched_.assign(before.size(), false);
    unchanged_.clear();
    regions_.clear();
    for (const DrawItem& item : after) {
        // An object drawn twice before matches its first item.
        auto it = std::lower_bound(old_index_.begin(), old_index_.end(), std::make_pair(item.object, std::size_t{0}),
                                   earlier);
        if (it == old_index_.end() || it->first != item.object || matched_[it->second]) {
            regions_.push_back(item.bounds);
            continue;
        }
        const DrawItem& old = before[it->second];
        matched_[it->second] = true;
        if (same_look(old, item)) {
            unchanged_.push_back(it->second);
        } else {
            regions_.push_back(old.bounds);
            regions_.push_back(item.bounds);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!matched_[i]) regions_.push_back(before[i].bounds);
    // Items that kept their look but changed places in the stacking order: the
    // longest run still in the old order stays, the rest are redrawn.
    mark_longest_increasing();
    for (std::size_t k = 0; k < unchanged_.size(); ++k)
        if (!in_order_[k]) regions_.push_back(before[unchanged_[k]].bounds);
    return regions_;
}

std::vector<SDL_Rect> merge_regions(std::vector<SDL_Rect> rs, const SDL_Rect& within) {
    std::size_t kept = 0;
    for (const SDL_Rect& r : rs) {
        SDL_Rect cut;
        if (SDL_IntersectRect(&r, &within, &cut)) rs[kept++] = cut;
    }
    rs.resize(kept);
    auto worth_one = [](const SDL_Rect& a, const SDL_Rect& b) {
        return SDL_HasIntersection(&a, &b) || area(bounding(a, b)) <= kMergeGrowth * (area(a) + area(b));
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rs.size(); ++i)
            for (std::size_t j = i + 1; j < rs.size();) {
                if (!worth_one(rs[i], rs[j])) {
                    ++j;
                    continue;
                }
                rs[i] = bounding(rs[i], rs[j]);
                rs[j] = rs.back();
                rs.pop_back();
                merged = true;
                j = i + 1;
            }
    }
    if (rs.size() > kMaxRegions) {
        SDL_Rect all = rs.front();
        for (const SDL_Rect& r : rs) all = bounding(all, r);
        rs.assign(1, all);
    }
    return rs;
}

}  // namespace hrx
