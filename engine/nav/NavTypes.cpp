#include "engine/nav/NavTypes.h"

#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

namespace eng::nav {

namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

float Path::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

uint64_t GeometryHash(const Geometry& geometry, const BuildSettings& settings) {
    uint64_t hash = kFnvOffset;
    const uint64_t counts[2] = {geometry.vertices.size(), geometry.indices.size()};
    Mix(hash, counts, sizeof counts);
    if (!geometry.vertices.empty())
        Mix(hash, geometry.vertices.data(), geometry.vertices.size() * sizeof(glm::vec3));
    if (!geometry.indices.empty())
        Mix(hash, geometry.indices.data(), geometry.indices.size() * sizeof(uint32_t));
    const float numbers[] = {settings.cellSize,     settings.cellHeight,    settings.agentHeight,
                             settings.agentRadius,  settings.agentMaxClimb, settings.agentMaxSlope,
                             settings.minRegionArea};
    Mix(hash, numbers, sizeof numbers);
    return hash;
}

std::string GeometryProblem(const Geometry& geometry, const BuildSettings& settings) {
    const struct {
        const char* name;
        float value;
        bool zeroAllowed;
    } sizes[] = {
        {"cellSize", settings.cellSize, false},          {"cellHeight", settings.cellHeight, false},
        {"agentHeight", settings.agentHeight, false},    {"agentRadius", settings.agentRadius, true},
        {"agentMaxClimb", settings.agentMaxClimb, true}, {"agentMaxSlope", settings.agentMaxSlope, true},
        {"minRegionArea", settings.minRegionArea, true}};
    for (const auto& s : sizes) {
        const bool bad = !std::isfinite(s.value) || s.value < 0.0f || (!s.zeroAllowed && s.value == 0.0f);
        if (bad)
            return std::string("setting ") + s.name + " is " + Number(s.value) + "; expected a number " +
                   (s.zeroAllowed ? "at or above 0" : "above 0");
    }
    if (settings.agentMaxSlope >= 90.0f)
        return "setting agentMaxSlope is " + Number(settings.agentMaxSlope) + "; expected below 90 degrees";
    if (geometry.indices.empty()) return "no walkable geometry (0 triangles)";
    if (geometry.indices.size() % 3 != 0)
        return std::to_string(geometry.indices.size()) + " indices do not make whole triangles";
    for (size_t i = 0; i < geometry.indices.size(); ++i)
        if (geometry.indices[i] >= geometry.vertices.size())
            return "index " + std::to_string(i) + " is " + std::to_string(geometry.indices[i]) +
                   " but there are " + std::to_string(geometry.vertices.size()) + " vertices";
    for (size_t i = 0; i < geometry.vertices.size(); ++i)
        if (!Finite(geometry.vertices[i])) return "vertex " + std::to_string(i) + " is not a finite point";
    return {};
}

}  // namespace eng::nav
