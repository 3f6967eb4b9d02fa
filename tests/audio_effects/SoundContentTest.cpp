// The content's sounds: the menu and mission scenes' banks have every clip and list filled with a clip
// that loads, and every gun model (the weapon root's and the catalogue's) carries its sound controller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "audio_effects/WeaponSoundController.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

// These tests load the shipped scenes and weapon templates and check the sound fields through
// reflection, so a clip field added later is covered without editing the tests. EmptyClipFields
// returns the names of the fields that fail, which makes a failure print exactly which ones to
// fill. That finds unset paths only, so each test also opens a LogCapture before the first load
// and finally requires that no "sounds/" message was logged.
class SoundContentTest : public audiotest::AudioEffectsTest {
protected:
    /// The names of the clip fields of `c` that are empty, or name a list with an empty entry, or (for
    /// lists) hold fewer than `minimum` clips.
    static std::vector<std::string> EmptyClipFields(const eng::Component& c, size_t minimum = 1) {
        std::vector<std::string> empty;
        for (const eng::FieldInfo& f : c.type().fields()) {
            if (f.kind != eng::FieldKind::Asset) continue;
            const eng::FieldValue v = f.get(c);
            bool ok = true;
            if (const auto* list = std::get_if<eng::FieldArray>(&v.value)) {
                ok = list->size() >= minimum;
                for (const eng::FieldValue& e : *list) {
                    const auto* asset = std::get_if<eng::AssetPath>(&e.value);
                    // One bad entry fails the list for good, since ok is carried through the &&
                    // chain: of three entries with an empty second, the good third cannot set it
                    // back.
                    ok = ok && asset && !asset->empty();
                }
            } else if (const auto* asset = std::get_if<eng::AssetPath>(&v.value)) {
                ok = !asset->empty();
            }
            if (!ok) empty.push_back(f.name);
        }
        return empty;
    }
};

TEST_F(SoundContentTest, EveryBankClipIsSetAndLoads) {
    testsupport::LogCapture log;
    eng::SceneManager::LoadBuildList();
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2")) << log.All();
    // The menu's bank is taken from its own static reference when that is set, otherwise from the
    // one held by GameR.
    const GameSoundResR* menu =
        GameSoundResR::gameSoundRes ? GameSoundResR::gameSoundRes.Get() : GameR::gameSoundRes.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(EmptyClipFields(*menu), std::vector<std::string>{});

    for (const char* scene : {"map1", "map6"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadScene(scene)) << log.All();
        const GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get();
        ASSERT_NE(bank, nullptr);
        // `ambiences` is never played; footsteps need four clips.
        std::vector<std::string> empty = EmptyClipFields(*bank);
        // Erasing by value does nothing when the name is absent, so the test passes whether or not
        // that list is filled.
        std::erase(empty, "ambiences");
        EXPECT_EQ(empty, std::vector<std::string>{});
        EXPECT_GE(bank->footStepClips.size(), 4u);
    }
    EXPECT_FALSE(log.Contains("sounds/")) << "a clip failed to load:\n" << log.All();
}

TEST_F(SoundContentTest, EveryGunModelCarriesItsSoundController) {
    testsupport::LogCapture log;
    std::vector<eng::GameObject*> models;
    const eng::TemplateRef root = eng::LoadTemplate("templates/WeaponRoot.json");
    ASSERT_NE(root, nullptr) << log.All();
    eng::GameObject* weapons = eng::Instantiate(root);
    // Children without a "Model" are passed over silently here; the count below is what notices a
    // missing one.
    for (size_t i = 0; i < weapons->transform()->childCount(); ++i)
        if (eng::Transform* model = weapons->transform()->GetChild(i)->Find("Model"))
            models.push_back(model->gameObject());
    for (const char* sprite : {"Trg42", "AWPGOLD", "M4", "AK47", "MP5", "Barrett", "Sparrow", "Thunder",
                               "Breacher", "Talon", "Scout"})
        models.push_back(
            eng::Instantiate(eng::LoadTemplate(std::string("templates/weapons/") + sprite + ".json")));
    // Nineteen models come from the root and eleven from the sprite list, 30 in all. Without this
    // check a lost model would simply not be visited by the loop.
    EXPECT_EQ(models.size(), 19u + 11u) << "every gun but the grenade slot has a model";
    for (eng::GameObject* model : models) {
        SCOPED_TRACE(model->name);
        const auto* controller = model->GetComponent<WeaponSoundController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(EmptyClipFields(*controller), std::vector<std::string>{});
    }
    const auto* gun = eng::Instantiate(eng::LoadTemplate("templates/weapons/Thunder.json"))
                          ->GetComponent<M249SoundController>();
    ASSERT_NE(gun, nullptr);
    // Compares the loaded clip's name rather than its path, so renaming the sound file can break
    // the spin-down even when the clip loads.
    EXPECT_EQ(gun->Shoot->name(), "m134-2") << "the spin-down follows the shot by this name";
    EXPECT_FALSE(log.Contains("sounds/")) << log.All();
}

}  // namespace
