/*
 * Copies the live points into a working list and moves random entries from it to the result,
 * leaving the caller's list untouched.
 */
#include "missions/MissionPoints.h"

#include <string>

#include "engine/log/Log.h"

std::vector<eng::Transform*> PickDistinctPoints(const std::vector<eng::Ref<eng::Transform>>& points,
                                                int count, std::string_view what) {
    std::vector<eng::Transform*> left;
    for (const eng::Ref<eng::Transform>& p : points)
        if (eng::Transform* t = p.Get()) left.push_back(t);
    if (count > static_cast<int>(left.size())) {
        eng::LogWarning(std::string(what) + ": the map has " + std::to_string(left.size()) +
                        " point(s) for " + std::to_string(count) + "; placing " +
                        std::to_string(left.size()));
        // Keeps the loop from drawing out of an empty list.
        count = static_cast<int>(left.size());
    }
    std::vector<eng::Transform*> picked;
    for (int i = 0; i < count; ++i) {
        // The upper bound is exclusive: with 3 points left the draw gives 0, 1 or 2, each a valid
        // index.
        const int at = eng::Random::Range(0, static_cast<int>(left.size()));
        picked.push_back(left[static_cast<size_t>(at)]);
        left.erase(left.begin() + at);
    }
    return picked;
}
