// The content loader: every field kind through the type's description, references resolved after
// the build, templates and copies, and one clear error per bad item while loading goes on.

#include <glm/gtc/epsilon.hpp>

#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using eng::GameObject;
using eng::SceneLoader;

class SceneContent : public SceneTest {};

TEST_F(SceneContent, EveryFieldKindIsSetFromContent) {
    // The second argument names the text in error messages, as in "bad.json: objects[1]...". "All"
    // refers to "Target", which is listed after it, so the references can only be filled in once
    // both objects exist.
    const auto result = SceneLoader::LoadText(R"({"objects": [
        {"name": "All", "tag": "Player", "layer": 8, "active": true,
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
         "components": [{"type": "Everything", "fields": {
            "b": true, "i": -4, "f": 2.5, "s": "Need Kill $ Zombies.", "v": [1, 2, 3],
            "q": [0, 0, 0.7071068, 0.7071068], "color": [1, 0.5, 0], "mode": 5,
            "object": "@Target", "point": "@All/Child", "receiver": "@Target",
            "asset": "templates/enemy.json", "prefab": "templates/enemy.json",
            "ints": [1, 2, 3], "objects": ["@Target", null, "@All/Child"],
            "prefabs": ["templates/enemy.json", null]}}],
         "children": [{"name": "Child"}]},
        {"name": "Target", "components": [{"type": "Receiver"}]}
    ]})",
                                              "all.json");
    ASSERT_TRUE(result.ok);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    // An ASSERT, because the lines below index both roots.
    ASSERT_EQ(result.roots.size(), 2u);

    GameObject* all = result.roots[0];
    GameObject* target = result.roots[1];
    EXPECT_EQ(all->tag, "Player");
    EXPECT_EQ(all->layer(), 8);
    EXPECT_EQ(all->transform()->localPosition, glm::vec3(1, 2, 3));
    // A single number for scale fills all three axes.
    EXPECT_EQ(all->transform()->localScale, glm::vec3(2));
    // Rotation is in degrees: 90 about y carries +z onto +x. The sine and cosine are rounded,
    // hence a tolerance in place of equality.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(all->transform()->forward(), glm::vec3(1, 0, 0), 1e-5f)));

    const auto* e = all->GetComponent<Everything>();
    EXPECT_TRUE(e->b);
    EXPECT_EQ(e->i, -4);
    EXPECT_FLOAT_EQ(e->f, 2.5f);
    EXPECT_EQ(e->s, "Need Kill $ Zombies.");
    EXPECT_EQ(e->v, glm::vec3(1, 2, 3));
    // Content writes a quaternion as x, y, z, w: z and w of 0.7071068 are the sine and cosine of
    // 45 degrees, a turn of 90 about z. The glm::quat constructor used in the tests below takes w
    // first instead.
    EXPECT_NEAR(eng::QuatToEuler(e->q).z, 90.0f, 1e-3f);
    // Three numbers were given for the color; the missing alpha becomes 1.
    EXPECT_EQ(e->color, glm::vec4(1, 0.5f, 0, 1));
    // The content holds the enum's number, 5, not its name.
    EXPECT_EQ(e->mode, Mode::Fight);
    EXPECT_EQ(e->object.Get(), target);  // a forward reference
    // A reference path starts at the root's name, "All/Child", while Find on a transform starts
    // below that transform, so the same child is just "Child" here.
    EXPECT_EQ(e->point.Get(), all->transform()->Find("Child"));
    // The path names only the object; the field's own type decides which of its components is
    // taken.
    EXPECT_EQ(e->receiver.Get(), target->GetComponent<Receiver>());
    EXPECT_EQ(e->asset.path, "templates/enemy.json");
    ASSERT_TRUE(e->prefab);
    EXPECT_EQ(e->prefab->rootName(), "Enemy");
    EXPECT_EQ(e->ints, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e->objects.size(), 3u);
    EXPECT_EQ(e->objects[0].Get(), target);
    // A null entry keeps its place in the list, so "@All/Child" stays at index 2.
    EXPECT_EQ(e->objects[1].Get(), nullptr);
    EXPECT_EQ(e->prefabs.size(), 2u);
    EXPECT_EQ(e->prefabs[0], e->prefab);  // one template shared by every field naming it
}

TEST_F(SceneContent, EachBadItemGetsOneClearErrorAndTheRestLoads) {
    const struct {
        // JSON placed after the "Good" object in the same array. It may hold several objects, as
        // the "Twin" row does, and the first of them is objects[1].
        const char* objects;
        // Part of the expected message. It is searched for as a substring, so a row may leave off
        // the file name, the start of the path or the end of the text.
        const char* error;
    } bad[] = {
        {R"({"components": [{"type": "Rigidbdy"}]})",
         "bad.json: objects[1].components[0]: unknown type \"Rigidbdy\""},
        {R"({"components": [{"fields": {}}]})",
         "objects[1].components[0]: expected \"type\": component type name, found none"},
        {R"({"components": [{"type": "Everything", "fields": {"spede": 1}}]})",
         "objects[1].components[0].fields.spede: unknown field \"spede\" of Everything"},
        {R"({"components": [{"type": "Everything", "fields": {"i": "fast"}}]})",
         "fields.i: expected integer, found \"fast\""},
        {R"({"components": [{"type": "Everything", "fields": {"i": 2.5}}]})",
         "fields.i: expected integer, found 2.5"},
        {R"({"components": [{"type": "Everything", "fields": {"v": [1, 2]}}]})",
         "fields.v: expected vector [x, y, z], found [1,2]"},
        {R"({"components": [{"type": "Everything", "fields": {"object": "@Nope"}}]})",
         "fields.object: no object at \"@Nope\" in bad.json"},
        {R"({"components": [{"type": "Everything", "fields": {"object": "Good"}}]})",
         "fields.object: expected object reference \"@path\" or null, found \"Good\""},
        {R"({"components": [{"type": "Everything", "fields": {"receiver": "@Good"}}]})",
         "fields.receiver: no Receiver component on \"@Good\""},
        {R"({"components": [{"type": "Everything", "fields": {"ints": [1, "x", 3]}}]})",
         "fields.ints[1]: expected integer, found \"x\""},
        {R"({"components": [{"type": "Everything", "fields": {"asset": "sounds/none.wav"}}]})",
         "fields.asset: asset \"sounds/none.wav\" not found under the data folder"},
        {R"({"components": [{"type": "Everything", "fields": {"prefab": "templates/none.json"}}]})",
         "fields.prefab: cannot load template \"templates/none.json\""},
        {R"({"layer": 40})", "objects[1].layer: expected integer 0..31, found 40"},
        {R"({"transform": {"rotation": "up"}})",
         "transform.rotation: expected euler [x, y, z] or quaternion"},
        {R"({"compnents": []})", "objects[1].compnents: unknown key \"compnents\""},
        {R"(7)", "objects[1]: expected object, found 7"},
        {R"({"template": "templates/enemy.json", "overrides": {"Nope": {}}})",
         "overrides[\"Nope\"]: no child \"Nope\" in template \"templates/enemy.json\""},
        {R"({"template": "templates/enemy.json", "overrides": {"Head": {"Zombie": {"health": 1}}}})",
         "no component \"Zombie\" on \"Head\" in template"},
        {R"({"template": "templates/two_roots.json"})", "cannot load template \"templates/two_roots.json\""},
        {R"({"template": "templates/loop.json"})", "templates nest deeper than 8"},
        {R"({"name": "Twin"}, {"name": "Twin"}, {"components": [{"type": "Everything", "fields": {"object": "@Twin"}}]})",
         "reference \"@Twin\" is ambiguous"},
    };
    for (const auto& c : bad) {
        // Each row starts from an empty engine; a "Good" left by the row before would satisfy the
        // Find below even if this load had built nothing.
        eng::Engine::Reset();
        // The row `7`, for example, becomes {"objects": [{"name": "Good", ...}, 7]}, which is why
        // its error speaks of objects[1].
        const std::string text =
            std::string(R"({"objects": [{"name": "Good", "components": [{"type": "Probe"}]}, )") + c.objects +
            "]}";
        const auto result = SceneLoader::LoadText(text, "bad.json");
        // A bad item does not fail the load: `ok` turns false when the text cannot be parsed or
        // has no objects array, as the malformed-text test below shows.
        EXPECT_TRUE(result.ok) << c.error;
        const bool found = std::any_of(result.errors.begin(), result.errors.end(), [&](const std::string& e) {
            return e.find(c.error) != std::string::npos;
        });
        EXPECT_TRUE(found) << "expected: " << c.error
                           << "\ngot: " << (result.errors.empty() ? "" : result.errors.front());
        // The same message must also reach the log as more than Info, since the fixture's sink
        // drops Info lines.
        EXPECT_TRUE(Logged(c.error)) << c.error;
        EXPECT_NE(GameObject::Find("Good"), nullptr) << c.error;
    }
}

TEST_F(SceneContent, ABadArrayElementKeepsItsPlaceWithTheDefault) {
    const auto result = SceneLoader::LoadText(
        R"({"objects": [{"components": [{"type": "Everything", "fields": {"ints": [1, "x", 3]}}]}]})",
        "a.json");
    // The bad middle element becomes 0 instead of being skipped, so 3 stays at index 2 and
    // anything that goes by position still matches the content.
    EXPECT_EQ(result.roots[0]->GetComponent<Everything>()->ints, (std::vector<int>{1, 0, 3}));
}

TEST_F(SceneContent, MalformedJsonOrAMissingObjectsArrayFailsTheLoadCleanly) {
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"{\n  \"objects\": [\n    {\"name\": \"A\",, }\n  ]\n}", "broken.json: line 3, column"},
        {"{\"objects\": [", "broken.json: line 1, column"},
        {R"({"objects": 7})", "broken.json: objects: expected array of objects, found 7"},
        {R"([1, 2])", "broken.json: objects: expected array of objects, found none"},
    };
    for (const auto& c : bad) {
        const auto result = SceneLoader::LoadText(c.text, "broken.json");
        EXPECT_FALSE(result.ok) << c.error;
        // An ASSERT, because front() on an empty vector is undefined.
        ASSERT_FALSE(result.errors.empty()) << c.error;
        EXPECT_NE(result.errors.front().find(c.error), std::string::npos) << result.errors.front();
        // Nothing may be half built. This also lets the rows run one after another without a
        // reset.
        EXPECT_TRUE(eng::SceneManager::RootObjects().empty());
    }
}

TEST_F(SceneContent, InstantiatingATemplateBuildsAnIndependentWokenCopyEachTime) {
    const eng::TemplateRef enemy = eng::LoadTemplate("templates/enemy.json");
    ASSERT_TRUE(enemy);
    // Pointer equality: asking again for the same path gives the same template, not an equal one.
    EXPECT_EQ(eng::LoadTemplate("templates/enemy.json"), enemy);  // cached

    // Given a position and rotation, the copy's root takes them in place of the template's own
    // pose.
    GameObject* a = eng::Instantiate(enemy, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    // Given a parent instead, the root keeps the template's pose and reads it relative to that
    // parent: local (0, 1, 0) under `a`.
    GameObject* b = eng::Instantiate(enemy, a->transform());
    ASSERT_TRUE(a && b);
    // Both copies are already awake when Instantiate returns; no frame has run yet.
    EXPECT_EQ(Journal::Count("head.Awake"), 2);
    EXPECT_EQ(a->transform()->position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_EQ(b->transform()->localPosition, glm::vec3(0, 1, 0));  // the template's pose, as local
    // The template's `object` field points at one of its own children. In each copy it must lead
    // to that copy's child, so the parent found through it tells the two copies apart.
    EXPECT_EQ(a->GetComponent<Everything>()->object->transform()->parent(), a->transform());
    EXPECT_EQ(b->GetComponent<Everything>()->object->transform()->parent(), b->transform());
    // The search also reaches `b`, which is not a root but hangs under `a`.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gangsters").size(), 2u);

    // An empty template is answered with null and a logged problem, so callers have to check the
    // result.
    EXPECT_EQ(eng::Instantiate(eng::TemplateRef()), nullptr);
    EXPECT_TRUE(Logged("Instantiate: no template (null)"));
    EXPECT_EQ(eng::LoadTemplate("templates/two_roots.json"), nullptr);
    EXPECT_TRUE(Logged("templates/two_roots.json: objects: expected exactly one root object in a template"));
}

TEST_F(SceneContent, CopyingALiveObjectCopiesDescribedFieldsAndRedirectsInnerReferences) {
    const auto result = SceneLoader::LoadText(R"({"objects": [
        {"name": "Outside"},
        {"name": "Root", "layer": 3, "components": [{"type": "Everything", "enabled": false, "fields": {
            "i": 11, "object": "@Root/Inner", "objects": ["@Root/Inner", "@Outside"]}}],
         "children": [{"name": "Inner", "active": false, "components": [{"type": "Probe", "fields": {"label": "inner"}}]}]}
    ]})",
                                              "copy.json");
    GameObject* outside = result.roots[0];
    GameObject* root = result.roots[1];
    // This field is missing from ENG_DESCRIBE(Everything), so the copy cannot know of it: it shows
    // 7, the value a fresh component has, not the 99 set here.
    root->GetComponent<Everything>()->undescribed = 99;

    GameObject* copy = eng::Instantiate(root, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, root);
    // The copy keeps the plain name, so a lookup by name can no longer tell it from the original.
    EXPECT_EQ(copy->name, "Root");
    EXPECT_EQ(copy->layer(), 3);
    const auto* e = copy->GetComponent<Everything>();
    // The enabled flag is copied although it is not among the fields Everything describes.
    EXPECT_FALSE(e->enabled);
    EXPECT_EQ(e->i, 11);
    EXPECT_EQ(e->undescribed, 7);
    // Transform::Find also returns inactive children; this one was switched off in the content.
    GameObject* inner = copy->transform()->Find("Inner")->gameObject();
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_EQ(inner->GetComponent<Probe>()->label, "inner");
    EXPECT_EQ(e->object.Get(), inner);  // inside the copy: the copy's own child
    // List elements follow the same rule as single fields, decided for each element on its own.
    EXPECT_EQ(e->objects[0].Get(), inner);
    EXPECT_EQ(e->objects[1].Get(), outside);  // outside the copy: unchanged
    EXPECT_EQ(copy->transform()->position(), glm::vec3(0, 5, 0));
}

}  // namespace
}  // namespace scenetest
