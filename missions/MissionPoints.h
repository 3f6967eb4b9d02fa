#pragma once
// The draw the bomb and hostage missions share: distinct map points picked at random for the objects
// a mission places.

#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

/// `count` points drawn uniformly from `points`, each draw taking its point out, so no two share one.
/// When the map offers fewer, every live point is taken and a line naming `what` says so; the caller
/// counts what it placed, never what it asked for.
std::vector<eng::Transform*> PickDistinctPoints(const std::vector<eng::Ref<eng::Transform>>& points,
                                                int count, std::string_view what);
