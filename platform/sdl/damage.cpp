#include "platform/sdl/damage.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace hrx {

namespace {

// Merging two regions pays while their bounding box is at most this much
// larger than the two together: one redraw of a little more beats two passes.
constexpr double kMergeGrowth = 1.5;
constexpr std::size_t kMaxRegions = 16;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

SDL_Rect bounding(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Marks the entries of the longest strictly increasing subsequence of `v`.
std::vector<bool> longest_increasing(const std::vector<std::size_t>& v) {
    std::vector<std::size_t> tails;  // index into v of the smallest tail of each length
    std::vector<std::size_t> before(v.size(), SIZE_MAX);
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto at =
            std::lower_bound(tails.begin(), tails.end(), v[i], [&](std::size_t t, std::size_t x) { return v[t] < x; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(i);
        else *at = i;
    }
    std::vector<bool> kept(v.size(), false);
    for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) kept[i] = true;
    return kept;
}

}  // namespace

std::vector<SDL_Rect> changed_regions(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    std::unordered_map<const DisplayObject*, std::size_t> old_index;
    for (std::size_t i = 0; i < before.size(); ++i) old_index.emplace(before[i].object, i);
    std::vector<bool> matched(before.size(), false);
    std::vector<SDL_Rect> out;
    std::vector<std::size_t> unchanged;  // old indices of the items that look the same, in the new order
    for (const DrawItem& item : after) {
        auto it = old_index.find(item.object);
        if (it == old_index.end() || matched[it->second]) {
            out.push_back(item.bounds);
            continue;
        }
        const DrawItem& old = before[it->second];
        matched[it->second] = true;
        if (same_look(old, item)) {
            unchanged.push_back(it->second);
        } else {
            out.push_back(old.bounds);
            out.push_back(item.bounds);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!matched[i]) out.push_back(before[i].bounds);
    // Items that kept their look but changed places in the stacking order: the
    // longest run still in the old order stays, the rest are redrawn.
    std::vector<bool> in_order = longest_increasing(unchanged);
    for (std::size_t k = 0; k < unchanged.size(); ++k)
        if (!in_order[k]) out.push_back(before[unchanged[k]].bounds);
    return out;
}

std::vector<SDL_Rect> merge_regions(std::vector<SDL_Rect> regions, const SDL_Rect& within) {
    std::vector<SDL_Rect> rs;
    for (const SDL_Rect& r : regions) {
        SDL_Rect cut;
        if (SDL_IntersectRect(&r, &within, &cut)) rs.push_back(cut);
    }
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
        rs = {all};
    }
    return rs;
}

}  // namespace hrx
