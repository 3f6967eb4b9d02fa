/*
 * Builds unindexed triangles in world space for one camera and appends them to the caller's list,
 * leaving what is already there. The camera basis is taken from the view matrix first; particles
 * are then spread along its right and up axes, and line points are widened across the view. Both
 * builders return a mean depth, or 0 when there is nothing to draw.
 */
#include "engine/render/gl/GlSpriteBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <numeric>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
namespace {

// Compared with squared lengths, so a vector shorter than 1e-4 counts as zero and is never
// normalised.
constexpr float kTiny = 1e-8f;

void Quad(std::vector<GlSpriteVertex>& out, const GlSpriteVertex& a, const GlSpriteVertex& b,
          const GlSpriteVertex& c, const GlSpriteVertex& d) {
    // The corners must run round the quad in order, since the two triangles share the diagonal
    // a-c.
    out.insert(out.end(), {a, b, c, a, c, d});
}

/// The ribbon's half-width direction at a point: across the line and across the view.
glm::vec3 Side(const glm::vec3& along, const glm::vec3& toCamera, const GlCameraBasis& camera) {
    glm::vec3 side = glm::cross(along, toCamera);
    if (glm::dot(side, side) < kTiny) side = glm::cross(along, camera.forward);  // seen end-on
    // Reached when `along` is zero, as with repeated points, or parallel to both view directions.
    if (glm::dot(side, side) < kTiny) return camera.up;
    return glm::normalize(side);
}

}  // namespace

GlCameraBasis::GlCameraBasis(const glm::mat4& view) {
    // The inverse holds the camera's axes in columns 0..2 and its position in column 3. Column 2
    // is taken without a sign change: view-space z grows ahead of the camera, as v_depth in the
    // shaders has it.
    const glm::mat4 toWorld = glm::inverse(view);
    position = glm::vec3(toWorld[3]);
    right = glm::normalize(glm::vec3(toWorld[0]));
    up = glm::normalize(glm::vec3(toWorld[1]));
    forward = glm::normalize(glm::vec3(toWorld[2]));
}

float GlCameraBasis::Depth(const glm::vec3& world) const { return glm::dot(world - position, forward); }

float GlSpriteBuilder::AppendParticles(const ParticleSystem& system, const GlCameraBasis& camera,
                                       bool backToFront, std::vector<GlSpriteVertex>& out) {
    const std::vector<Particle>& particles = system.particles();
    if (particles.empty()) return 0.0f;
    std::vector<size_t> order(particles.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<float> depth(particles.size());
    float sum = 0.0f;
    for (size_t i = 0; i < particles.size(); ++i) sum += depth[i] = camera.Depth(particles[i].position);
    // Sorts indices, since the system is const; stable, so particles at equal depth keep their
    // order.
    if (backToFront)
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] > depth[b]; });
    out.reserve(out.size() + particles.size() * 6);
    for (const size_t i : order) {
        const Particle& p = particles[i];
        // Age 1 of lifetime 4 leaves 0.75. A lifetime of zero gives 0, not a division by zero.
        const float left = p.lifetime > 0.0f ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        const glm::vec4 color(glm::vec3(p.color), p.color.a * left);
        const glm::vec3 r = camera.right * (p.size * 0.5f);
        const glm::vec3 u = camera.up * (p.size * 0.5f);
        Quad(out, {p.position - r - u, {0, 0}, color}, {p.position + r - u, {1, 0}, color},
             {p.position + r + u, {1, 1}, color}, {p.position - r + u, {0, 1}, color});
    }
    return sum / static_cast<float>(particles.size());
}

float GlSpriteBuilder::AppendLine(const LineRenderer& line, const GlCameraBasis& camera,
                                  std::vector<GlSpriteVertex>& out) {
    const std::vector<glm::vec3> points = line.WorldPositions();
    const size_t n = points.size();
    if (n < 2) return 0.0f;
    std::vector<GlSpriteVertex> left(n);
    std::vector<GlSpriteVertex> right(n);
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        // Runs by point index, not by distance: three points get 0, 0.5 and 1 however they are
        // spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float width = std::max(0.0f, line.startWidth + (line.endWidth - line.startWidth) * t);
        const glm::vec4 color = line.startColor + (line.endColor - line.startColor) * t;
        // Inner points use the direction between both neighbours, so adjoining quads share one
        // edge; the ends use their single segment.
        const glm::vec3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        const glm::vec3 half = Side(along, camera.position - points[i], camera) * (width * 0.5f);
        left[i] = {points[i] - half, {t, 0.0f}, color};
        right[i] = {points[i] + half, {t, 1.0f}, color};
        sum += camera.Depth(points[i]);
    }
    out.reserve(out.size() + (n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) Quad(out, left[i], right[i], right[i + 1], left[i + 1]);
    return sum / static_cast<float>(n);
}

}  // namespace eng
