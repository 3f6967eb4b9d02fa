// The frame the renderer gets: cameras sorted by depth, each with the renderers it culls in (layer
// mask, enabled, active, something to draw), lights and full-screen images; and the null renderer's
// draw-call counts through the engine's render hook.

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenImage.h"

namespace rendertest {
namespace {

using eng::Camera;
using eng::GameObject;
using eng::MeshRenderer;
using eng::RenderSystem;

class RenderSystemTest : public RenderTest {
protected:
    // The default mask of -1 has every bit set, so such a camera sees all layers.
    Camera* MakeCamera(const char* name, float depth, int mask = -1) {
        Camera* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        c->cullingMask = mask;
        return c;
    }
    MeshRenderer* MakeBox(const char* name, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = "box";
        return r;
    }
    // Keeps the order of the view, so comparing the result checks the order of the renderers as
    // well as which ones were culled in.
    static std::vector<std::string> Names(const eng::CameraView& view) {
        std::vector<std::string> names;
        for (const eng::Renderer* r : view.renderers) names.push_back(r->gameObject()->name);
        return names;
    }
};

TEST_F(RenderSystemTest, EachCameraCullsByLayerMaskEnabledAndActive) {
    // Bit 9 stands for layer 9: this mask has every bit but that one, the next has that bit alone.
    // Wall, on layer 0, therefore shows only in World, and Gun, on layer 9, only in Weapon.
    MakeCamera("World", 0, ~(1 << 9));
    MakeCamera("Weapon", 1, 1 << 9);
    MakeBox("Wall");
    MakeBox("Gun", 9);
    MakeBox("Off")->enabled = false;
    MakeBox("Hidden")->gameObject()->SetActive(false);
    MakeBox("Empty")->mesh = "";  // nothing to draw
    GameObject* parent = GameObject::Create("Parent");
    MakeBox("Child")->transform()->SetParent(parent->transform());
    parent->SetActive(false);  // a child of an inactive object is not drawn either

    const eng::RenderFrame frame = RenderSystem::BuildFrame();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].camera->gameObject()->name, "World");
    EXPECT_EQ(Names(frame.views[0]), std::vector<std::string>{"Wall"});
    EXPECT_EQ(Names(frame.views[1]), std::vector<std::string>{"Gun"});

    // The list expected below has Child before Off although Off was created first. It matches the
    // order of these two calls, in which the renderers become drawable again.
    parent->SetActive(true);
    GameObject::Find("Off")->GetComponent<MeshRenderer>()->enabled = true;
    EXPECT_EQ(Names(RenderSystem::BuildFrame().views[0]), (std::vector<std::string>{"Wall", "Child", "Off"}));
}

// The cameras are created out of depth order, so creation order cannot pass for sorting. Off has
// the lowest depth, -10, and would come first if disabled cameras were kept.
TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndOnlyWhileEnabled) {
    MakeCamera("Top", 5);
    Camera* off = MakeCamera("Off", -10);
    MakeCamera("Bottom", -1);
    MakeCamera("Middle", 0);
    off->enabled = false;
    std::vector<std::string> order;
    for (const auto& view : RenderSystem::BuildFrame().views)
        order.push_back(view.camera->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Bottom", "Middle", "Top"}));
}

// Follows the counts over three frames. The first draws A and B for Main and Gun for Weapon, 3
// calls. The second adds the particles and the line, 5 calls and 8 in total. The third loses A and
// the particles, 3 calls again.
TEST_F(RenderSystemTest, TheNullRendererCountsDrawCallsEveryFrame) {
    MakeCamera("Main", 0, ~(1 << 9));
    MakeCamera("Weapon", 1, 1 << 9);
    MakeBox("A");
    MakeBox("B");
    MakeBox("Gun", 9);
    auto* smoke = GameObject::Create("Smoke");
    auto* ps = smoke->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    // The system was added to an active object and may already be playing, so clearing playOnAwake
    // alone is not enough. Particles born from its rate would add a draw call to the first frame.
    ps->Stop();
    smoke->AddComponent<eng::ParticleSystemRenderer>();
    auto* tracer = GameObject::Create("Tracer")->AddComponent<eng::LineRenderer>();
    GameObject::Create("Sun")->AddComponent<eng::Light>();

    Frames(1);
    EXPECT_EQ(renderer->frames(), 1);
    EXPECT_EQ(renderer->lastFrame().cameras, 2);
    EXPECT_EQ(renderer->lastFrame().renderersPerCamera, (std::vector<int>{2, 1}));
    EXPECT_EQ(renderer->lastFrame().drawCalls, 3);  // no particles, a line of no points
    EXPECT_EQ(renderer->lastFrame().lights, 1);

    ps->Emit(3);
    // Two points give the line something to draw; without points it was not even counted among the
    // first camera's renderers.
    tracer->positions = {{0, 0, 0}, {0, 0, 10}};
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().drawCalls, 5);
    EXPECT_EQ(renderer->totalDrawCalls(), 8);

    GameObject::Find("A")->SetActive(false);
    smoke->GetComponent<eng::ParticleSystemRenderer>()->enabled = false;  // particles hidden, still alive
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().drawCalls, 3);
    EXPECT_EQ(ps->particleCount(), 3);
}

// A smaller z draws earlier, so Flash at 10 comes before Fade at 1000 and Fade ends up on top.
// Hint at 500 would fall between them but is disabled. The camera has no meshes to draw, so the 2
// draw calls are the two images.
TEST_F(RenderSystemTest, ScreenImagesDrawAfterTheCamerasInOrderOfDepth) {
    MakeCamera("Main", 0);
    auto image = [](const char* name, float z) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(14);
        go->transform()->SetPosition({0.5f, 0.5f, z});
        return go->AddComponent<eng::ScreenImage>();
    };
    image("Fade", 1000);
    image("Flash", 10);
    image("Hint", 500)->enabled = false;

    const eng::RenderFrame frame = RenderSystem::BuildFrame();
    ASSERT_EQ(frame.screenImages.size(), 2u);
    EXPECT_EQ(frame.screenImages[0]->gameObject()->name, "Flash");
    EXPECT_EQ(frame.screenImages[1]->gameObject()->name, "Fade");
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().screenImages, 2);
    EXPECT_EQ(renderer->lastFrame().drawCalls, 2);
}

TEST_F(RenderSystemTest, RenderersFromContentAreDrawnAndDestroyedOnesDropOut) {
    // A culling mask of 1 has only bit 0 set, so the camera sees Floor on the default layer and
    // skips Sky on layer 3. That leaves 1 draw call, and 0 once Floor is destroyed.
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"cullingMask": 1}}]},
        {"name": "Floor", "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "meshSize": [20, 1, 20]}}]},
        {"name": "Sky", "layer": 3, "components": [{"type": "MeshRenderer", "fields": {"mesh": "sphere"}}]}
    ]})",
                                                   "level.json");
    ASSERT_TRUE(result.ok);
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1);
    eng::Destroy(GameObject::Find("Floor"));
    // Only the last of the two frames is checked, so Floor may still be drawn in the first without
    // failing the test.
    Frames(2);
    EXPECT_EQ(renderer->lastFrame().drawCalls, 0);

    // The installed renderer was owned by RenderSystem and goes away here, so the fixture's
    // renderer pointer must not be used after this line.
    RenderSystem::Install(nullptr);  // no renderer: the hook is cleared and frames draw nothing
    Frames(1);
    EXPECT_EQ(RenderSystem::Active(), nullptr);
}

// The fixture's own NullRenderer is handed frames, as the draw-call test shows; the one made by
// name declines them through wantsFrame, so its counters stay at 0 however many frames the engine
// runs.
TEST_F(RenderSystemTest, TheHeadlessNullRendererIsHandedNoFrame) {
    MakeCamera("Main", 0, ~0);
    MakeBox("A");
    auto headless = eng::CreateRenderer("null");
    // Taken before the move below, which hands over ownership but leaves the object where it is,
    // so the pointer stays good while that renderer is installed.
    auto* null = static_cast<eng::NullRenderer*>(headless.get());
    EXPECT_FALSE(null->wantsFrame());
    RenderSystem::Install(std::move(headless));
    Frames(2);
    EXPECT_EQ(null->frames(), 0) << "nobody reads the frame, so none is built";
    EXPECT_EQ(null->totalDrawCalls(), 0);
}

TEST_F(RenderSystemTest, BackendsAreChosenByName) {
    EXPECT_EQ(eng::CreateRenderer("null")->Name(), "null");
    // An unknown name gives a null pointer and a logged line that lists the accepted names; it
    // does not fall back to another backend.
    EXPECT_FALSE(eng::CreateRenderer("vulkan"));
    EXPECT_TRUE(Logged("unknown renderer backend \"vulkan\" (expected one of \"null\", \"gl\")"));
}

}  // namespace
}  // namespace rendertest
