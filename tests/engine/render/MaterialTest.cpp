// Materials: properties by name, the neutral values (and one warning) for missing ones, a renderer's
// own instance versus the shared asset, and material files with their errors.

#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace rendertest {
namespace {

using eng::GameObject;
using eng::Material;
using eng::MaterialPtr;
using eng::MeshRenderer;

class MaterialTest : public RenderTest {
protected:
    // A null material is allowed and is used below for a renderer without one. The pointer is
    // taken by value and moved on, so the caller's copy keeps the asset alive for comparisons.
    MeshRenderer* MakeRenderer(const char* name, MaterialPtr material) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->mesh = "box";
        r->SetSharedMaterial(std::move(material));
        return r;
    }
};

TEST_F(MaterialTest, PropertiesAreKeptByNameAndKind) {
    Material m("Particles/Additive", "Flash");
    m.SetColor("_TintColor", {1, 0.5f, 0, 0.8f});
    m.SetFloat("_WaveScale", 0.07f);
    m.SetVector("WaveSpeed", {19, 9, -16, -7});
    glm::mat4 wave(1.0f);
    // glm stores matrices by column, so index 3 is the translation column.
    wave[3] = {0.25f, 0.5f, 0, 1};
    m.SetMatrix("_WaveMatrix", wave);
    // The offset is written by name and read through the main texture shorthand, and the scale the
    // other way round. Both must reach the same \"_MainTex\" entry.
    m.SetTextureOffset("_MainTex", {0.25f, 0.75f});
    m.SetMainTextureScale({2, 2});

    EXPECT_EQ(m.GetColor("_TintColor"), glm::vec4(1, 0.5f, 0, 0.8f));
    EXPECT_FLOAT_EQ(m.GetFloat("_WaveScale"), 0.07f);
    EXPECT_EQ(m.GetVector("WaveSpeed"), glm::vec4(19, 9, -16, -7));
    EXPECT_EQ(m.GetMatrix("_WaveMatrix"), wave);
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.25f, 0.75f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(2, 2));
    EXPECT_TRUE(m.HasProperty("_WaveScale"));
    EXPECT_FALSE(m.HasProperty("_wavescale"));  // names are case-sensitive
    // The failed HasProperty lookup above must not count as a missing property: asking is silent,
    // reading is not.
    EXPECT_TRUE(problems.empty());
}

TEST_F(MaterialTest, AMissingPropertyReadsNeutralAndIsReportedOncePerMaterial) {
    const Material m("Standard", "Crate");
    // The neutral values are those that leave a picture usable: white for a colour, 0 for a
    // number, the identity for a matrix and 1 for a texture scale.
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(m.GetMatrix("_M"), glm::mat4(1.0f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    // Rereading stands for a shader property fetched each frame, which must not flood the log.
    for (int frame = 0; frame < 3; ++frame) m.GetFloat("_Glow");
    EXPECT_EQ(CountLogged("Material \"Crate\" (shader \"Standard\") has no float property \"_Glow\""), 1);
    // Four different properties were missing, _Color, _Glow, _M and the scale of _MainTex, so four
    // messages name this material. The repeated reads of _Glow add none.
    EXPECT_EQ(CountLogged("Crate"), 4);
}

TEST_F(MaterialTest, AnInstanceChangesOneRendererAndTheSharedAssetChangesAll) {
    auto shared = std::make_shared<Material>("Decal", "Mark");
    shared->SetColor({1, 1, 1, 1});
    MeshRenderer* a = MakeRenderer("A", shared);
    MeshRenderer* b = MakeRenderer("B", shared);

    // The first call copies the shared material and puts the copy in the renderer's slot. Later
    // calls must return that same copy, or changes made through an earlier pointer would be lost.
    eng::Material* own = a->material();
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(own->name, "Mark (Instance)");
    own->SetColor({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->color().a, 1.0f);
    EXPECT_EQ(a->sharedMaterial().get(), own);  // the renderer now draws its instance

    shared->SetFloat("_Cutoff", 0.3f);  // editing the asset reaches every renderer still sharing it
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Cutoff"), 0.3f);

    // Putting the asset back: the next material() makes a fresh instance, never editing the asset.
    a->SetSharedMaterial(shared);
    // Having made an instance once must not count as owning whatever is in the slot now. If it
    // did, this call would return the asset itself and turn it black for all its users.
    a->material()->SetColor({0, 0, 0, 1});
    EXPECT_EQ(shared->color(), glm::vec4(1.0f));
    // The same rule when the public list is assigned directly. No setter runs here, so material()
    // itself has to notice that the slot no longer holds the renderer's instance.
    a->sharedMaterials = {shared};
    a->material()->SetColor({0, 0, 0, 1});
    EXPECT_EQ(shared->color(), glm::vec4(1.0f));

    MeshRenderer* bare = MakeRenderer("Bare", nullptr);
    // With an empty list there is no slot to copy from. material() must still return something to
    // edit, an instance of the default material, so callers need no null check in this case.
    bare->sharedMaterials.clear();
    ASSERT_NE(bare->material(), nullptr);
    EXPECT_EQ(bare->material()->name, "Default (Instance)");
}

TEST_F(MaterialTest, AMaterialFileLoadsOnceAndIsSharedByEveryRendererNamingIt) {
    // The content is not a real image. Loading a material needs the texture file to exist but does
    // not decode it.
    WriteFile("textures/water.png", "png");
    WriteFile("materials/water.json", R"({
        "shader": "Water/Simple",
        "colors": {"_Color": [0.2, 0.4, 0.5], "_Horizon": [1, 1, 1, 0.5]},
        "floats": {"_WaveScale": 0.07},
        "vectors": {"WaveSpeed": [19, 9, -16, -7], "Short": [1, 2]},
        "matrices": {"_Tilt": [[1, 0, 0, 5], [0, 1, 0, 6], [0, 0, 1, 7], [0, 0, 0, 1]]},
        "textures": {"_MainTex": "textures/water.png",
                     "_BumpMap": {"path": "textures/water.png", "offset": [0.5, 0], "scale": [2, 3]}}})");
    const MaterialPtr m = Material::Load("materials/water.json");
    ASSERT_TRUE(m);
    // The second load returns the same pointer, not an equal copy. The sharing between the
    // renderers below rests on this.
    EXPECT_EQ(Material::Load("materials/water.json"), m);
    EXPECT_EQ(m->name, "water");
    EXPECT_EQ(m->shader, "Water/Simple");
    // The file gives three numbers, so alpha is filled in as 1. Short vectors are padded with 0
    // instead, as \"Short\" shows.
    EXPECT_EQ(m->GetColor("_Color"), glm::vec4(0.2f, 0.4f, 0.5f, 1));
    EXPECT_FLOAT_EQ(m->GetColor("_Horizon").a, 0.5f);
    EXPECT_EQ(m->GetVector("Short"), glm::vec4(1, 2, 0, 0));
    // The first row in the file, [1, 0, 0, 5], ends in the x translation. The loader has to
    // transpose, since glm would otherwise take that row as a column.
    EXPECT_EQ(m->GetMatrix("_Tilt")[3], glm::vec4(5, 6, 7, 1));  // rows in the file, translation in column 3
    EXPECT_EQ(m->GetTexture("_MainTex")->asset.path, "textures/water.png");
    EXPECT_EQ(m->GetTextureOffset("_BumpMap"), glm::vec2(0.5f, 0));
    EXPECT_EQ(m->GetTextureScale("_BumpMap"), glm::vec2(2, 3));
    EXPECT_TRUE(problems.empty());

    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
        {"name": "Pool", "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "materials": ["materials/water.json"]}}]},
        {"name": "Pond", "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "materials": ["materials/water.json"]}}]}
    ]})",
                                                   "pools.json");
    ASSERT_TRUE(result.ok);
    const auto* pool = GameObject::Find("Pool")->GetComponent<MeshRenderer>();
    EXPECT_EQ(pool->sharedMaterial(), m);
    EXPECT_EQ(GameObject::Find("Pond")->GetComponent<MeshRenderer>()->sharedMaterial(), m);
    // A copy of the object shares the same asset, and a copy of an instanced renderer its instance.
    EXPECT_EQ(eng::Instantiate(pool->gameObject())->GetComponent<MeshRenderer>()->sharedMaterial(), m);
    auto* pond = GameObject::Find("Pond")->GetComponent<MeshRenderer>();
    // Called for its side effect: it replaces the asset in the pond's slot by an instance. The
    // copy made next must show that instance, not fall back to the asset from the file.
    pond->material();
    EXPECT_EQ(eng::Instantiate(pond->gameObject())->GetComponent<MeshRenderer>()->sharedMaterial(),
              pond->sharedMaterial());
}

// Separates two kinds of error. A bad property is dropped with a message and the material still
// loads; without a readable object and a shader name there is no material at all.
TEST_F(MaterialTest, BadEntriesAreReportedWithFileAndKeyAndTheRestLoads) {
    const struct {
        const char* json;
        const char* message;
    } bad[] = {
        {R"({"shader": "S", "colors": {"_Color": "red"}})",
         "bad.json: colors._Color: expected 3 or 4 numbers"},
        {R"({"shader": "S", "floats": {"_Glow": [1]}})",
         "bad.json: floats._Glow: expected a number, found [1]"},
        {R"({"shader": "S", "vectors": {"V": [1]}})", "bad.json: vectors.V: expected 2 to 4 numbers"},
        {R"({"shader": "S", "matrices": {"M": [[1, 0, 0, 0]]}})",
         "bad.json: matrices.M: expected four rows of four"},
        {R"({"shader": "S", "textures": {"_MainTex": "textures/none.png"}})",
         "bad.json: textures._MainTex: texture \"textures/none.png\" not found"},
        {R"({"shader": "S", "colour": {}})", "bad.json: colour: unknown key \"colour\""},
        {R"({"shader": "S", "floats": 3})", "bad.json: floats: expected an object of properties"},
    };
    for (const auto& c : bad) {
        // Cleared for each case, so a message from the previous one cannot satisfy or upset the
        // count.
        problems.clear();
        // The text is parsed directly and \"bad.json\" serves as the name in the messages, so no
        // such file has to be written.
        const MaterialPtr m = Material::Parse(c.json, "bad.json");
        ASSERT_TRUE(m) << c.json;  // the material itself still loads
        EXPECT_EQ(m->shader, "S");
        // Exactly one message for each fault, with no follow-on errors. It is an ASSERT because
        // the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems[0].find(c.message), std::string::npos) << problems[0];
    }

    const struct {
        const char* json;
        const char* message;
    } fatal[] = {
        {R"([1, 2])", "bad.json: expected a JSON object"},
        {R"({"colors": {}})", "bad.json: shader: missing"},
        {R"({"shader": 5})", "bad.json: shader: expected a string, found 5"},
        {R"({"shader": )", "bad.json: not valid JSON"},
    };
    // These leave nothing to draw with: no object, no shader, a shader that is not a string, or
    // text that ends too early. Parse returns null and the message still names the file.
    for (const auto& c : fatal) {
        problems.clear();
        EXPECT_FALSE(Material::Parse(c.json, "bad.json")) << c.json;
        EXPECT_TRUE(Logged(c.message)) << c.json;
    }

    problems.clear();
    EXPECT_FALSE(Material::Load("materials/none.json"));
    // The failure is remembered as well, so many renderers naming the same missing file produce a
    // single message.
    EXPECT_FALSE(Material::Load("materials/none.json"));
    EXPECT_EQ(CountLogged("Material: materials/none.json: no such file"), 1);
}

}  // namespace
}  // namespace rendertest
