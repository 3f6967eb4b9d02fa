// Camera maths against the screen: the centre ray is the view direction, the field of view sets the
// edge rays, screen and world conversions invert each other and agree with the matrices the renderer
// gets; and which camera is the main one.

#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>

#include "RenderTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace rendertest {
namespace {

using eng::Camera;
using eng::GameObject;

class CameraTest : public RenderTest {
protected:
    // Sets the pose before adding the camera, so the component starts with its final transform.
    // The defaults give a camera at the origin looking along +Z.
    Camera* MakeCamera(const char* name = "Cam", glm::vec3 position = {0, 0, 0},
                       glm::vec3 euler = {0, 0, 0}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// Compares component by component. Both vectors are printed because a failure is reported at this
// line and not at the caller's.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, tolerance)))
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST_F(CameraTest, TheCentreRayLeavesTheNearPlaneAlongTheViewDirection) {
    // Pitch and yaw are both non-zero and the position is off the origin, so a swapped axis or a
    // forgotten translation cannot pass unnoticed.
    const Camera* cam = MakeCamera("Cam", {1, 2, 3}, {20, 90, 0});
    const glm::vec3 forward = cam->transform()->forward();
    const eng::Ray ray = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.direction, forward);
    // Rays start on the near plane, not at the camera. On the centre ray the distance from the
    // camera equals the near distance; towards the edges it would be longer.
    ExpectNear(ray.origin, glm::vec3(1, 2, 3) + forward * cam->nearClipPlane);
    ExpectNear(cam->ViewportPointToRay({0.5f, 0.5f, 0}).direction, forward);
}

// The field of view is the full vertical angle, so the top edge lies half of it from the centre.
// The horizontal edge follows from the aspect: at 90 degrees tan(45) is 1 and x / z is 1280 / 720,
// about 1.78.
TEST_F(CameraTest, TheFieldOfViewSetsTheAngleOfTheEdgeRays) {
    Camera* cam = MakeCamera();
    for (const float fov : {30.0f, 60.0f, 90.0f}) {
        cam->fieldOfView = fov;
        const glm::vec3 top = cam->ViewportPointToRay({0.5f, 1.0f, 0}).direction;
        EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top, glm::vec3(0, 0, 1)))), fov / 2, 1e-3) << fov;
        EXPECT_GT(top.y, 0.0f);  // the top of the screen is up
        const glm::vec3 right = cam->ViewportPointToRay({1.0f, 0.5f, 0}).direction;
        EXPECT_GT(right.x, 0.0f);
        EXPECT_NEAR(right.x / right.z, std::tan(glm::radians(fov / 2)) * 1280.0f / 720.0f, 1e-4);
    }
    // A narrower view (aiming) pushes the same point further out from the centre.
    const glm::vec3 point(1, 0, 10);
    // At 60 degrees the point lands near x 702, at 30 degrees near x 774, with the centre at 640.
    cam->fieldOfView = 60;
    const float wide = cam->WorldToScreenPoint(point).x;
    cam->fieldOfView = 30;
    EXPECT_GT(cam->WorldToScreenPoint(point).x, wide);
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWaysAndMatchTheMatrices) {
    const Camera* cam = MakeCamera("Cam", {-4, 1.5f, 2}, {-10, 135, 5});
    const glm::vec3 world(3, 2, -5);
    const glm::vec3 screen = cam->WorldToScreenPoint(world);
    // The z of a screen point is the depth along the view direction, not the straight distance to
    // the camera. ScreenToWorldPoint needs this same z to find the way back.
    EXPECT_NEAR(screen.z, glm::dot(world - cam->transform()->position(), cam->transform()->forward()), 1e-4);
    ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f);

    // The renderer's matrices put the point at the same place on screen.
    const glm::vec4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * glm::vec4(world, 1.0f);
    // After the divide by w the visible range is -1 to 1 on each axis. Adding 1 and halving maps
    // it to the screen, so 0 becomes pixel 640 across and 360 up, with no flip of y.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, screen.x, 1e-2);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, screen.y, 1e-2);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);

    // A ray through that pixel passes through the point.
    const eng::Ray ray = cam->ScreenPointToRay(screen);
    // The screen depth cannot serve as the distance here, since the ray starts on the near plane
    // and runs at an angle. Projecting the point onto the ray gives the right length.
    const float along = glm::dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world, 1e-3f);
}

TEST_F(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    const Camera* cam = MakeCamera();
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // The depth of this point is 0, so a plain perspective divide would yield infinity. The result
    // has to stay finite for callers that place things on screen.
    const glm::vec3 inPlane = cam->WorldToViewportPoint({1, 0, 0});  // in the camera's own plane
    EXPECT_TRUE(std::isfinite(inPlane.x));
}

TEST_F(CameraTest, TheScreenSizeSetsTheAspect) {
    const Camera* cam = MakeCamera();
    // The size changes after the camera was made, so the aspect must be read from the screen when
    // asked for and not stored at creation.
    eng::Screen::SetSize(800, 480);
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 480.0f);
    EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({0, 0, 5}).x, 400.0f);
}

TEST_F(CameraTest, BadValuesAreReportedAndClamped) {
    GameObject* go = GameObject::Create("Broken");
    // Kept inactive while the bad values go in, so activation is the moment that finds them. All
    // three must be reported, not just the first.
    go->SetActive(false);
    Camera* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 0;
    cam->nearClipPlane = -1;
    cam->farClipPlane = -2;
    go->SetActive(true);
    EXPECT_TRUE(Logged("Camera on \"Broken\": field of view 0"));
    EXPECT_TRUE(Logged("near clip plane -1"));
    EXPECT_TRUE(Logged("far clip plane -2"));
    // A field of view of 0 would put a division by tan(0) into the matrix. Checking all 16 entries
    // shows that the replaced values reach the maths and not just the log.
    const glm::mat4 p = cam->projectionMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(p[c][r]));
    EXPECT_TRUE(std::isfinite(cam->ScreenPointToRay({10, 10, 0}).direction.x));
}

// Walks one pair of cameras through the choice: none, an untagged one as fallback, then the tagged
// one even though it came second. The tag, the enabled flag and the active state are changed
// afterwards, so each call must judge the current state.
TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* weapon = MakeCamera("WeaponCamera");
    EXPECT_EQ(Camera::main(), weapon);
    Camera* main = MakeCamera("Main");
    main->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), main);
    main->enabled = false;
    EXPECT_EQ(Camera::main(), weapon);
    main->enabled = true;
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), weapon);
    eng::Destroy(weapon->gameObject());
    // The frame lets the destruction take effect. The tagged camera still exists but its object is
    // inactive, so the answer is null and not that camera.
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rendertest
