/*
 * Looks up the map's point groups and does the geometry behind an enemy's sight, turning and
 * distance tests. No state is kept between calls: the caller passes transforms or positions and
 * gets an answer back. Only TurnTowards writes to the scene, setting the rotation of the transform
 * it is given after GoalRotation has worked out the goal.
 */
#include "missions/RoleRules.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <string>

#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/log/Log.h"
#include "engine/physics/components/Physics.h"

namespace {
// An inactive node ends its whole branch, so nothing below it is listed. A parent comes before its
// children.
void CollectActive(eng::Transform* node, std::vector<eng::Ref<eng::Transform>>& out) {
    if (!node->gameObject()->activeInHierarchy()) return;
    out.emplace_back(node);
    for (size_t i = 0; i < node->childCount(); ++i) CollectActive(node->GetChild(i), out);
}

// Signed change of a yaw angle in degrees, the short way round.
float YawChange(float before, float after) {
    // fmod leaves d between -360 and 360, so one correction is enough: from 350 to 10 gives -340,
    // then 20.
    float d = std::fmod(after - before, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

std::vector<eng::Ref<eng::Transform>> RoleRules::MapPoints(std::string_view group) {
    std::vector<eng::Ref<eng::Transform>> points;
    eng::GameObject* root = eng::GameObject::FindWithTag("GenerateGangstersPoints");
    if (!root) {
        eng::LogError("enemy points: no object tagged \"GenerateGangstersPoints\" in the scene");
        return points;
    }
    // Without a map manager the lookup uses map 0, for example "Map0/FreePoint".
    const int map = GameR::mapManager ? GameR::mapManager->GetCurMapIndex() : 0;
    const std::string path = "Map" + std::to_string(map) + "/" + std::string(group);
    eng::Transform* node = root->transform()->Find(path);
    if (!node) {
        eng::LogError("enemy points: \"" + root->name + "\" has no \"" + path + "\"");
        return points;
    }
    CollectActive(node, points);
    return points;
}

bool RoleRules::LineClear(const glm::vec3& eye, const glm::vec3& aim, int layerMask) {
    return !eng::Physics::Linecast(eye, aim, layerMask);
}

bool RoleRules::InFront(const eng::Transform& self, const glm::vec3& target) {
    return glm::dot(self.forward(), target - self.position()) > 0.0f;
}

std::optional<glm::quat> RoleRules::GoalRotation(const eng::Transform& self, const glm::vec3& target) {
    const glm::vec3 way = target - self.position();
    if (glm::length(way) <= 1e-6f) return std::nullopt;
    const glm::vec3 z = glm::normalize(way);
    glm::vec3 x = glm::cross(glm::vec3{0.0f, 1.0f, 0.0f}, z);
    // Straight up or down: any yaw looks there, so keep the current one.
    if (glm::length(x) <= 1e-6f) x = self.right();
    // Normalized only after the fallback, because a vertical way gives a zero cross product, which
    // has no direction.
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

bool RoleRules::TurnTowards(eng::Transform& self, const glm::vec3& target) {
    const std::optional<glm::quat> goal = GoalRotation(self, target);
    if (!goal) return true;  // standing on the target: nothing to turn to
    const float yawBefore = self.eulerAngles().y;
    // The clamp stops a long frame from overshooting: 0.3 s would give 1.5, cut to 1, which lands
    // on the goal.
    const float t = std::clamp(eng::Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.rotation(), *goal, t));
    // This measures the step just taken, not the angle left. At 60 frames a second t is about
    // 0.083, so about 1.2 degrees of yaw may remain when this turns true.
    return std::abs(YawChange(yawBefore, self.eulerAngles().y)) <= kFacingYawDegrees;
}

float RoleRules::Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    // For example, (0, 5, 0) and (3, 0, 4) are 5 apart.
    return std::hypot(pos1.x - pos2.x, pos1.z - pos2.z);
}
