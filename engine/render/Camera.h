#pragma once
// Camera: a perspective view of the scene from its object (looking along +Z, +Y up). It gives the
// projection and view matrices, screen and viewport conversions, and the rays the game aims with.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace eng {

/// What a camera clears before drawing: the sky, a plain colour, depth only (to draw a weapon over
/// the world), or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// Spaces: screen points are pixels from the bottom-left corner of the screen (eng::Screen size) with
/// z = metres in front of the camera; viewport points are the same with x and y in 0..1. The camera
/// covers the whole screen. Out-of-range content values (field of view outside 0..180 degrees, near
/// plane not above 0, far plane not beyond the near one) are reported when the camera wakes and
/// clamped in every computation.
class Camera : public Component {
    ENG_COMPONENT(Camera);

    // ---- Content fields ---------------------------------------------------------------------------
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000.0f;
    float depth = 0.0f;    // drawing order: lower depths first, so higher ones draw on top
    int cullingMask = -1;  // layer bits drawn (bit n: layer n); -1 every layer
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    /// The enabled camera on an active object tagged "MainCamera" (the first enabled), else the first
    /// enabled camera; null when there is none.
    static Camera* main();
    /// Enabled cameras on active objects, in the order they became so.
    static std::vector<Camera*> allCameras();

    /// Whether objects on `layer` are in the culling mask.
    bool Sees(int layer) const;
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// Left-handed perspective projection to OpenGL clip space (depth -1..1).
    glm::mat4 projectionMatrix() const;
    /// World to camera space: +X right, +Y up, +Z forward (scale of the object ignored).
    glm::mat4 worldToCameraMatrix() const;

    /// Ray from the near plane through a screen pixel (z ignored).
    Ray ScreenPointToRay(const glm::vec3& pixel) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    /// z of the result is the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// The world point `screen.z` metres in front of the camera under the given pixel.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

    // ---- The values actually used (clamped) -------------------------------------------------------
    float EffectiveFieldOfView() const;
    float EffectiveNear() const;
    float EffectiveFar() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Camera-space direction (z = 1) through a viewport point.
    glm::vec3 ViewportDirection(float x, float y) const;
    glm::vec3 ScreenToViewport(const glm::vec3& screen) const;
};

}  // namespace eng
