// Layered animation of shared materials, and the one-off texture shift of a prop's mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "audio_effects/MaterialMotion.h"
#include "audio_effects/ShiftUV.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

using MaterialMotion::MotionLayer;
using MaterialMotion::MotionPropertyType;
using MaterialMotion::TextureMotionType;

class MaterialMotionTest : public audiotest::AudioEffectsTest {
protected:
    void TearDown() override {
        // An empty source drops the constant one that the texture shift test installs, so fixed
        // draws do not leak into later tests.
        eng::Random::SetSource({});
        AudioEffectsTest::TearDown();
    }
    // A box drawn with `count` fresh shared materials.
    static eng::MeshRenderer* Prop(int count) {
        auto* renderer = eng::GameObject::Create("Prop")->AddComponent<eng::MeshRenderer>();
        renderer->mesh = "box";
        for (int i = 0; i < count; ++i)
            renderer->sharedMaterials.push_back(std::make_shared<eng::Material>());
        return renderer;
    }
    // Sets only the three values given and leaves the rest at their defaults. The tests lean on
    // those: the default curve runs from 0 to 1 over one second at speed 1, and the default
    // gradient is white.
    static MotionLayer Layer(MotionPropertyType kind, const char* property, float speed = 1.0f) {
        MotionLayer layer;
        layer.mMotionProperty = kind;
        layer.mShaderProperty = property;
        layer.mSpeed = speed;
        return layer;
    }
    // Based on floor, so the result lies in 0..1 for negative input too: Frac(-0.75) is 0.25,
    // where fmod would give -0.75.
    static float Frac(float x) { return x - std::floor(x); }
};

// Each group of layers checks another way of combining. At t = 0.75 the two _MainTex layers give
// 1.5, wrapped to 0.5, the two _Glow layers give 0.1875 + 0.75 = 0.9375, the _BumpMap scale is
// 0.375 and _Back, which runs backwards, is 0.25.
TEST_F(MaterialMotionTest, LayersOnOnePropertyAreCombined) {
    eng::MeshRenderer* prop = Prop(1);
    auto* motion = prop->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    MotionLayer scaled = Layer(MotionPropertyType::TexEnv, "_BumpMap", 0.5f);
    scaled.mTextureMotionType = TextureMotionType::scale;
    MotionLayer dark = Layer(MotionPropertyType::Color, "_Color");
    // Both keys are black, so this layer gives black at whatever time it is sampled. Averaged with
    // the white default layer it makes a steady 0.5 grey.
    dark.mGradient.colorKeys = {{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(0.0f)}};
    motion->mLayers = {Layer(MotionPropertyType::TexEnv, "_MainTex"),
                       Layer(MotionPropertyType::TexEnv, "_MainTex"),
                       Layer(MotionPropertyType::Float, "_Glow", 0.25f),
                       Layer(MotionPropertyType::Float, "_Glow"),
                       scaled,
                       Layer(MotionPropertyType::Color, "_Color"),
                       dark,
                       Layer(MotionPropertyType::Float, "_Back", -1.0f)};
    Run(0.75);
    // Read after the run, so that the expected values use the same clock as the last frame that
    // wrote the material.
    const float t = eng::Time::time();
    const eng::Material& m = *prop->sharedMaterials[0];
    // Two saw teeth of 0..1 add up to 2 x frac(t), and the offset is wrapped back below 1.
    const float offset = std::fmod(2.0f * Frac(t), 1.0f);
    EXPECT_NEAR(m.GetTextureOffset("_MainTex").x, offset, 1e-4f);
    EXPECT_NEAR(m.GetTextureOffset("_MainTex").y, offset, 1e-4f);
    // Guards the premise of the offset checks: with frac(t) below 0.5 the sum would stay under 1,
    // and they would pass even if nothing were wrapped.
    EXPECT_GT(2.0f * Frac(t), 1.0f) << "the sum must pass 1 for the wrap to show";
    EXPECT_NEAR(m.GetFloat("_Glow"), Frac(0.25f * t) + Frac(t), 1e-4f) << "floats add up";
    EXPECT_NEAR(m.GetTextureScale("_BumpMap").x, Frac(0.5f * t), 1e-4f) << "a scale is set unwrapped";
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)) << "colours average";
    EXPECT_NEAR(m.GetFloat("_Back"), Frac(-t), 1e-4f) << "a curve repeats before its range too";
    ASSERT_EQ(motion->mMapping.size(), 8u);
    // An entry lists the layer's own index first and then the others that write the same property
    // in the same way, so layer 1 gives {1, 0}. Layer 4 is the only one on _BumpMap and stands
    // alone.
    EXPECT_EQ(motion->mMapping[1], (std::vector<size_t>{1, 0}));
    EXPECT_EQ(motion->mMapping[4], (std::vector<size_t>{4}));
}

TEST_F(MaterialMotionTest, AColourRunsThroughItsGradientAtItsSpeed) {
    eng::MeshRenderer* prop = Prop(1);
    auto* motion = prop->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    MotionLayer pulse = Layer(MotionPropertyType::Color, "_TintColor", 0.5f);
    pulse.mGradient.colorKeys = {{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(1.0f, 0.0f, 0.0f)}};
    motion->mLayers = {pulse};
    const eng::Material& m = *prop->sharedMaterials[0];
    for (double at : {0.5, 1.5, 2.5}) {  // a quarter, three quarters, then a quarter again: 2 s a round
        // Run takes a duration and not a point in time, so the time already passed is subtracted.
        // This also keeps frame rounding from adding up over the three stops.
        Run(at - eng::Time::time());
        SCOPED_TRACE(eng::Time::time());
        EXPECT_NEAR(m.GetColor("_TintColor").r, Frac(0.5f * eng::Time::time()), 1e-4f);
    }
    // A check against a plain number, apart from the formula in the loop: at 2.5 s the phase is
    // 0.5 x 2.5 = 1.25, which wraps to 0.25. The tolerance leaves room for the clock to be about a
    // frame off.
    EXPECT_NEAR(m.GetColor("_TintColor").r, 0.25f, 0.02f);
}

TEST_F(MaterialMotionTest, MaterialIndicesAreClampedAndNoMaterialsWriteNothing) {
    eng::MeshRenderer* prop = Prop(2);
    auto* motion = prop->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    MotionLayer far = Layer(MotionPropertyType::Float, "_Glow", 0.5f);
    far.mMaterialID = 7;
    motion->mLayers = {far};
    Run(0.5);
    // The clamped index is written back into the component's own copy of the layer; the local far
    // still holds 7.
    EXPECT_EQ(motion->mLayers[0].mMaterialID, 1) << "clamped to the last material";
    EXPECT_EQ(motion->mMaterialCount, 2);
    EXPECT_TRUE(prop->sharedMaterials[1]->HasProperty("_Glow"));
    EXPECT_FALSE(prop->sharedMaterials[0]->HasProperty("_Glow"));

    prop->sharedMaterials.clear();
    Frames(3);
    // With no materials the validation reports false and leaves both the index and the remembered
    // count of 2 alone, so the layer is not lost while the renderer is empty.
    EXPECT_FALSE(motion->ValidateMaterialIndices());
    EXPECT_EQ(motion->mLayers[0].mMaterialID, 1) << "nothing to clamp into: the index is kept";
    EXPECT_EQ(motion->mMaterialCount, 2);

    // A component that starts on a renderer without materials: its count (0) matches, and still nothing
    // is written and nothing breaks.
    eng::MeshRenderer* bare = Prop(0);
    auto* idle = bare->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    idle->mLayers = {Layer(MotionPropertyType::Float, "_Glow")};
    Frames(3);
    EXPECT_EQ(idle->mMaterialCount, 0);
    // Nothing tells the component about the new material; it has to notice by itself that the
    // renderer's count has moved away from its own 0.
    bare->sharedMaterials.push_back(std::make_shared<eng::Material>());
    Frames(1);
    EXPECT_TRUE(bare->sharedMaterials[0]->HasProperty("_Glow")) << "a material added later animates";
}

TEST_F(MaterialMotionTest, LayersAreAddedAndRemovedWithTheMappingRebuilt) {
    eng::MeshRenderer* prop = Prop(1);
    auto* motion = prop->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    motion->Reset();
    ASSERT_EQ(motion->mLayers.size(), 1u);
    motion->AddLayer();
    // The entry for layer 0 names itself and then the new layer. AddLayer has rebuilt the mapping
    // by the time it returns, as no frame runs in between.
    EXPECT_EQ(motion->mMapping[0], (std::vector<size_t>{0, 1})) << "two default layers share a target";
    motion->RemoveLayer(5);
    motion->RemoveLayer(-1);
    EXPECT_EQ(motion->mLayers.size(), 2u) << "bad indices are ignored";
    MotionLayer stranger;
    // The stranger has the same default contents as the layers in the list, so the unchanged size
    // shows that a layer is matched by its address and not by its values.
    motion->RemoveLayer(&stranger);
    EXPECT_EQ(motion->mLayers.size(), 2u);
    // The pointer leads into mLayers itself, so it must not be used again after the call has
    // erased that element.
    motion->RemoveLayer(&motion->mLayers[1]);
    EXPECT_EQ(motion->mLayers.size(), 1u);
    // A literal 0 picks the int overload, as an exact match beats the conversion to a null
    // pointer.
    motion->RemoveLayer(0);
    EXPECT_TRUE(motion->mLayers.empty());
    EXPECT_TRUE(motion->mMapping.empty());
    glm::vec2 v(2.25f, -1.5f);
    // The vector is wrapped in place and also returned, hence the second check on v. The sign is
    // kept, so -1.5 becomes -0.5 and not 0.5 as with Frac.
    EXPECT_EQ(MaterialMotion::MaterialMotion::WrapVector2(v), glm::vec2(0.25f, -0.5f));
    EXPECT_EQ(v, glm::vec2(0.25f, -0.5f));
}

TEST_F(MaterialMotionTest, ASecondComponentOnOneObjectRemovesItself) {
    eng::MeshRenderer* prop = Prop(1);
    prop->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    prop->gameObject()->AddComponent<MaterialMotion::MaterialMotion>();
    // Created after both components were added and still catches the message, so the duplicate is
    // found during the frames and not inside AddComponent.
    testsupport::LogCapture log;
    Frames(2);
    EXPECT_EQ(prop->gameObject()->GetComponents<MaterialMotion::MaterialMotion>().size(), 1u);
    EXPECT_TRUE(log.Contains("MaterialMotion script already added to gameobject: Prop")) << log.All();
}

TEST_F(MaterialMotionTest, ShiftUVMovesTheCoordinatesOfItsOwnMeshOnly) {
    eng::Random::SetSource([] { return 0xFFFFFFFFu; });  // a random shift draws 1
    eng::MeshRenderer* prop = Prop(1);
    eng::MeshRenderer* other = Prop(1);
    // A copy and not a reference, taken before the shift, so it still holds the old coordinates if
    // the shared mesh were changed by mistake.
    const std::vector<glm::vec2> original = other->sharedMesh()->uv();
    ASSERT_FALSE(original.empty());
    // The object is inactive while the fields are set, because the shift is applied as soon as it
    // becomes active: the coordinates are read below without a frame in between.
    prop->gameObject()->SetActive(false);
    auto* shift = prop->gameObject()->AddComponent<MaterialMontion::ShiftUV>();
    shift->random_V = true;
    shift->U_Offset = 0.25f;
    shift->V_Offset = 5.0f;  // not used: V is drawn
    prop->gameObject()->SetActive(true);
    const auto& shifted = prop->sharedMesh()->uv();
    ASSERT_EQ(shifted.size(), original.size());
    // V moves by the drawn 1.0 and not by the 5.0 in V_Offset, while U takes its fixed 0.25. The
    // size check above keeps the index valid in both lists.
    for (size_t i = 0; i < original.size(); ++i) EXPECT_EQ(shifted[i], original[i] + glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(other->sharedMesh()->uv(), original) << "other props keep the shared mesh";
}

TEST_F(MaterialMotionTest, ContentGivesLayersAsTextAndBadTextIsReported) {
    // Each layer is a JSON text inside a JSON string, hence the escaped quotes. A colour key is a
    // time followed by red, green and blue, so the first layer runs from black to red; a curve key
    // is a time and a value, so the second climbs from 2 to 4.
    const char* scene = R"({"objects": [{"name": "Sign", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "box"}},
        {"type": "MaterialMotion", "fields": {"mLayers": [
          "{\"mShaderProperty\": \"_Color\", \"mMotionProperty\": 0, \"mSpeed\": 0.5, \"mGradient\": {\"colorKeys\": [[0, 0, 0, 0], [1, 1, 0, 0]]}}",
          "{\"mShaderProperty\": \"_Glow\", \"mMotionProperty\": 2, \"mAnimCurveX\": [[0, 2], [1, 4]]}"]}}]}]})";
    const eng::LoadResult ok = eng::SceneLoader::LoadText(scene, "sign.json");
    ASSERT_TRUE(ok.ok);
    EXPECT_TRUE(ok.errors.empty());
    auto* motion = ok.roots.front()->GetComponent<MaterialMotion::MaterialMotion>();
    ASSERT_EQ(motion->mLayers.size(), 2u);
    EXPECT_FLOAT_EQ(motion->mLayers[0].mSpeed, 0.5f);
    EXPECT_EQ(motion->mLayers[1].mMotionProperty, MotionPropertyType::Float);
    // The scene text gives the renderer a mesh but no material, so one is added here for the
    // layers to write to.
    ok.roots.front()->GetComponent<eng::MeshRenderer>()->sharedMaterials.push_back(
        std::make_shared<eng::Material>());
    Run(1.0);  // half-way through the 2 s colour cycle; the float curve at t = 1 wraps to its start
    const auto material = ok.roots.front()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NEAR(material->GetColor("_Color").r, 0.5f, 0.02f);
    // Computed from the clock instead of a fixed 2, since the curve drops from 4 to 2 at t = 1 and
    // the last frame may fall on either side of that jump.
    EXPECT_NEAR(material->GetFloat("_Glow"), 2.0f + 2.0f * Frac(static_cast<float>(eng::Time::time())),
                0.05f);

    // Three kinds of bad layer text: not JSON at all, a motion property number outside the known
    // ones, and a curve key that has a time but no value.
    for (const char* bad :
         {R"("not json")", R"("{\"mMotionProperty\": 9}")", R"("{\"mAnimCurveX\": [[0]]}")"}) {
        const std::string text = std::string(R"({"objects": [{"name": "Bad", "components": [
            {"type": "MaterialMotion", "fields": {"mLayers": [)") +
                                 bad + "]}}]}]}";
        // A fresh capture for each text, so a message about an earlier one cannot make a later one
        // pass.
        testsupport::LogCapture log;
        const eng::LoadResult r = eng::SceneLoader::LoadText(text, "bad.json");
        // Either form of report will do: the check fails only if the load result has no errors and
        // the log does not mention mLayers either.
        EXPECT_FALSE(r.errors.empty() && log.All().find("mLayers") == std::string::npos) << bad;
    }
}

}  // namespace
