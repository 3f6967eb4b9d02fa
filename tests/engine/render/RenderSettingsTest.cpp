// A scene's own look: its fog, ambient light and sky put in place when it loads, and fog settings that
// cannot be drawn reported instead of drawn wrongly.

#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace rendertest {
namespace {

using eng::RenderSettings;

class RenderSettingsTest : public RenderTest {
protected:
    // Only creates the component; the caller fills in its fields and calls Apply. The object's
    // name matters, since the fog test looks for "RenderSettings" in quotes in the logged line.
    eng::SceneRenderSettings* Look() {
        return eng::GameObject::Create("RenderSettings")->AddComponent<eng::SceneRenderSettings>();
    }
};

TEST_F(RenderSettingsTest, ASceneLookPutsItsFogAmbientAndSkyInPlaceUntilTheEngineResets) {
    eng::SceneRenderSettings* look = Look();
    look->fog = true;
    look->fogMode = static_cast<int>(eng::FogMode::Linear);
    look->fogColor = {0.7f, 0.8f, 0.9f, 1};
    look->fogStartDistance = 40;
    look->fogEndDistance = 200;
    look->ambientLight = {0.3f, 0.3f, 0.35f, 1};
    look->sky = true;
    look->skyTopColor = {0.2f, 0.4f, 0.8f, 1};
    // Called by hand because the fields got their values after the component was added. The checks
    // then read the static RenderSettings, not the component.
    look->Apply();
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, eng::FogMode::Linear);
    EXPECT_EQ(RenderSettings::fogColor, glm::vec4(0.7f, 0.8f, 0.9f, 1));
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 200.0f);
    EXPECT_EQ(RenderSettings::ambientLight, glm::vec4(0.3f, 0.3f, 0.35f, 1));
    EXPECT_TRUE(RenderSettings::sky);
    EXPECT_EQ(RenderSettings::skyTopColor, glm::vec4(0.2f, 0.4f, 0.8f, 1));
    EXPECT_TRUE(problems.empty());
    // The settings are static, so they would outlast this scene's objects; the reset has to switch
    // fog and sky off again.
    eng::Engine::Reset();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FALSE(RenderSettings::sky);
}

TEST_F(RenderSettingsTest, FogThatCannotBeDrawnIsReportedAndLeftOff) {
    const struct {
        const char* what;
        int mode;
        float start, end;
        const char* message;
    } cases[] = {
        {"unknown mode", 7, 0, 300, "fogMode 7"},
        {"no mode", 0, 0, 300, "fogMode 0"},
        {"linear, ending before it starts", 1, 50, 20, "ends"},
        {"linear, ending where it starts", 1, 50, 50, "ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last two cases expect the same word, "ends", so a line left from the first of them
        // would let the second pass without logging anything.
        problems.clear();
        // Fog starts switched on, so finding it off below proves that Apply turned it off and did
        // not merely leave it alone.
        RenderSettings::fog = true;
        eng::SceneRenderSettings* look = Look();
        look->fog = true;
        look->fogMode = c.mode;
        look->fogStartDistance = c.start;
        look->fogEndDistance = c.end;
        look->Apply();
        EXPECT_FALSE(RenderSettings::fog);
        EXPECT_TRUE(Logged(c.message));
        EXPECT_TRUE(Logged("\"RenderSettings\"")) << "names the object";
    }
}

}  // namespace
}  // namespace rendertest
