/*
 * Keeps the list of enabled cameras and does the maths between world, viewport and screen space.
 * OnEnable and OnDisable maintain the shared registry that main and allCameras read. The screen
 * conversions only rescale by the pixel size and pass through the viewport ones, which do the
 * perspective work. Lens values are read through the Effective getters, so the matrices, rays and
 * conversions agree even when a content field is out of range.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_DESCRIBE(Camera) {
    d.Field("fieldOfView", &Camera::fieldOfView);
    d.Field("nearClipPlane", &Camera::nearClipPlane);
    d.Field("farClipPlane", &Camera::farClipPlane);
    d.Field("depth", &Camera::depth);
    d.Field("cullingMask", &Camera::cullingMask);
    d.Field("clearFlags", &Camera::clearFlags);
    d.Field("backgroundColor", &Camera::backgroundColor);
}

namespace {
constexpr float kMinFov = 0.01f;
constexpr float kMaxFov = 179.0f;
constexpr float kMinNear = 0.0001f;
constexpr float kMinDepthRange = 0.001f;
// Points in the camera's own plane have no screen position; they are pushed this far in front.
constexpr float kMinViewDepth = 1e-6f;

// Created on first use, so it does not depend on the order in which static objects are
// initialised. New cameras go at the end, which keeps the list in enable order.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> enabled;
    return enabled;
}
}  // namespace

// ---- Registry ---------------------------------------------------------------------------------------

std::vector<Camera*> Camera::allCameras() {
    auto& registry = Registry();
    // Entries whose camera no longer resolves are dropped first, so the pointers handed out are
    // not null.
    std::erase_if(registry, [](const Ref<Camera>& c) { return !c.Get(); });
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : registry) out.push_back(c.Get());
    return out;
}

Camera* Camera::main() {
    // Asked many times a frame: walks the registry without building a list.
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : Registry()) {
        Camera* c = ref.Get();
        // Stale entries are skipped here, not erased; allCameras does the pruning.
        if (!c) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() { std::erase(Registry(), Ref<Camera>(this)); }

void Camera::Awake() {
    const std::string where = "Camera on \"" + gameObject()->name + "\": ";
    // Written as a negated range test so that NaN, which fails every comparison, is reported too.
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
        LogWarning(where + "field of view " + std::to_string(fieldOfView) + " (expected 0 to 180 degrees)");
    if (!(nearClipPlane > 0.0f))
        LogWarning(where + "near clip plane " + std::to_string(nearClipPlane) + " (expected above 0)");
    if (!(farClipPlane > nearClipPlane))
        LogWarning(where + "far clip plane " + std::to_string(farClipPlane) +
                   " (expected beyond the near plane " + std::to_string(nearClipPlane) + ")");
}

// ---- Values -----------------------------------------------------------------------------------------

bool Camera::Sees(int layer) const {
    // The range check must come before the shift, because shifting a 32-bit value by 32 or more is
    // undefined. A mask of 5 sees layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(cullingMask) & (1u << layer)) != 0;
}

float Camera::EffectiveFieldOfView() const {
    // std::clamp would let NaN through, hence the finite test: 200 becomes 179, NaN becomes 60.
    return std::isfinite(fieldOfView) ? std::clamp(fieldOfView, kMinFov, kMaxFov) : 60.0f;
}
float Camera::EffectiveNear() const {
    return std::isfinite(nearClipPlane) ? std::max(nearClipPlane, kMinNear) : 0.3f;
}
float Camera::EffectiveFar() const {
    const float near = EffectiveNear();
    // Measured from the clamped near plane, so the depth range does not collapse: near 0.3 with
    // far 0.1 gives 0.301.
    return std::isfinite(farClipPlane) ? std::max(farClipPlane, near + kMinDepthRange) : near + 1000.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
    // Screen refuses sizes below one pixel, so the height is not zero. 1280 by 720 gives about
    // 1.78.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(EffectiveFieldOfView()), aspect(), EffectiveNear(),
                                 EffectiveFar());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // Built from position and rotation only; a scaled object would otherwise stretch the view.
    return glm::inverse(cameraToWorld);
}

// ---- Conversions ------------------------------------------------------------------------------------

glm::vec3 Camera::ViewportDirection(float x, float y) const {
    const float tanHalf = std::tan(glm::radians(EffectiveFieldOfView()) * 0.5f);
    // Maps 0..1 to -1..1 and widens it by the lens. The centre (0.5, 0.5) gives (0, 0, 1); at 60
    // degrees the top edge gives y of about 0.577.
    return {(2.0f * x - 1.0f) * tanHalf * aspect(), (2.0f * y - 1.0f) * tanHalf, 1.0f};
}

glm::vec3 Camera::ScreenToViewport(const glm::vec3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const Transform* t = transform();
    const glm::vec3 local = ViewportDirection(viewport.x, viewport.y);
    const glm::quat rotation = t->rotation();
    // The unnormalised direction has z = 1, so multiplying it by the near distance lands exactly
    // on the near plane. Normalising first would put off-centre rays short of it.
    return {t->position() + rotation * (local * EffectiveNear()), glm::normalize(rotation * local)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& pixel) const {
    return ViewportPointToRay(ScreenToViewport(pixel));
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform* t = transform();
    const glm::vec3 local = glm::inverse(t->rotation()) * (world - t->position());
    // Replaces a depth near zero of either sign to avoid dividing by zero; the result still
    // carries the true local.z.
    const float z = std::fabs(local.z) < kMinViewDepth ? kMinViewDepth : local.z;
    const float tanHalf = std::tan(glm::radians(EffectiveFieldOfView()) * 0.5f);
    // Undoes ViewportDirection. Behind the camera z is negative, which mirrors x and y, so callers
    // should check the sign of z before using them.
    return {(local.x / (z * tanHalf * aspect()) + 1.0f) * 0.5f, (local.y / (z * tanHalf) + 1.0f) * 0.5f,
            local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform* t = transform();
    // viewport.z is depth along the forward axis, not length along the ray, which makes this the
    // inverse of WorldToViewportPoint.
    return t->position() + t->rotation() * (ViewportDirection(viewport.x, viewport.y) * viewport.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewport(screen));
}

}  // namespace eng
