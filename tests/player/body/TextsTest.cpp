// The help label's prompt and controls list, the ammunition label, the level fade and the footsteps.

#include <algorithm>

#include "BodyTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "player/AmmoText.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/HelpText.h"
#include "player/LevelLoadFade.h"

namespace {

using bodytest::BodyTest;

// Runs the player's text labels, the level fade and the footstep sounds frame by frame and checks
// what ends up on the widgets and in the clip field. The help and footstep fixtures disable the
// walker, so that a test can write movement state itself and no walker update overwrites it. The
// component under test picks that state up on the next frame, or when FootstepSfx is called
// directly. Several checks depend on clock time, so the number and length of the frames between
// them matter.
class HelpTextTest : public BodyTest {
protected:
    FPSRigidBodyWalker* walker = nullptr;
    eng::UILabel* label = nullptr;

    void SetUp() override {
        BodyTest::SetUp();
        Floor();
        eng::GameObject* player = Rig(0.0f, R"({"showHelp": "f1", "helpGuiObj": "templates/HelpGui.json"})");
        walker = player->GetComponent<FPSRigidBodyWalker>();
        walker->enabled = false;  // the test moves the stick values itself
        Frames(1);
        label = player->GetComponent<FPSPlayer>()->helpGuiObjInstance->GetComponent<eng::UILabel>();
    }
    // Runs to a clock time, not for a duration; a time already reached runs no frame. The small
    // tolerance keeps rounding in the summed 0.02 s steps from adding one frame more.
    void At(float t) {
        while (eng::Time::time() < t - 1e-4f) Frames(1, 0.02);
    }
    // The frame after the release lets the next press count as a new key-down, and each call moves
    // the clock on by 0.04 s.
    static void PressHelp() {
        eng::Input::state().KeyDown(eng::KeyCode::F1);
        Frames(1, 0.02);
        eng::Input::state().KeyUp(eng::KeyCode::F1);
        Frames(1, 0.02);
    }
    // The text alone is not enough, because the list is put into the label while it is still
    // hidden.
    bool ShowsList() const { return label->enabled && label->text == HelpText::ControlsText(); }
};

TEST_F(HelpTextTest, TheControlsListHasTwentyLinesInOrder) {
    const std::string& text = HelpText::ControlsText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    EXPECT_EQ(text.rfind("Mouse 1 : fire weapon\nMouse 2 : raise sights\nW : forward", 0), 0u);
    EXPECT_TRUE(text.ends_with("V : restart level\nEsc : exit game"));
}

TEST_F(HelpTextTest, MovingAt2sKeepsThePromptTo5sThenFadesForASecond) {
    EXPECT_EQ(label->text, HelpText::kPrompt);
    At(2.0f);
    walker->inputY = 1.0f;
    At(4.9f);
    EXPECT_EQ(label->text, HelpText::kPrompt);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    // The fade runs from 5 s to 6 s, so half of the alpha is left here; the margin of 0.05 covers
    // about two frames.
    At(5.5f);
    EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
    PressHelp();  // while it fades the help key does nothing
    EXPECT_EQ(label->text, HelpText::kPrompt);
    At(6.2f);
    EXPECT_EQ(label->text, HelpText::ControlsText());  // put in hidden
    EXPECT_FALSE(label->enabled);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    PressHelp();
    EXPECT_TRUE(ShowsList());
    PressHelp();
    EXPECT_FALSE(label->enabled);
}

TEST_F(HelpTextTest, TheHelpKeyBeforeMovingShowsTheListAtOnce) {
    At(1.0f);
    PressHelp();
    EXPECT_TRUE(ShowsList());
}

TEST_F(HelpTextTest, APlayerWhoNeverMovesKeepsThePrompt) {
    // Far beyond the 5 s at which a moving player's prompt starts to fade, so time alone must not
    // start it.
    At(20.0f);
    EXPECT_EQ(label->text, HelpText::kPrompt);
    EXPECT_TRUE(label->enabled);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
}

class TextsTest : public BodyTest {};

TEST_F(TextsTest, TheAmmoLabelShowsItsTwoValues) {
    eng::GameObject* o = Build(R"({"objects": [{"name": "Ammo", "components": [{"type": "UILabel"},
        {"type": "AmmoText"}]}]})")
                             .front();
    Frames(1);
    EXPECT_EQ(o->GetComponent<eng::UILabel>()->text, "Ammo : 0 / 0");
    o->GetComponent<AmmoText>()->ammoGui = 12;
    o->GetComponent<AmmoText>()->ammoGui2 = 3;
    Frames(1);
    EXPECT_EQ(o->GetComponent<eng::UILabel>()->text, "Ammo : 12 / 3");
}

TEST_F(TextsTest, TheLevelFadeUncoversTheScreenAndFreesItsTexture) {
    Frames(1, 0.02);
    const int textures = eng::Texture2D::LiveCount();
    eng::GameObject* fade = eng::Instantiate(eng::LoadTemplate("templates/LevelLoadFade.json"));
    ASSERT_NE(fade, nullptr);
    fade->GetComponent<LevelLoadFade>()->FadeAndLoadLevel({0, 0, 0, 1}, 0.5f, true);
    EXPECT_EQ(fade->layer(), 14);
    const eng::ScreenImage* image = fade->GetComponent<eng::ScreenImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(eng::Texture2D::LiveCount(), textures + 1);
    EXPECT_LT(image->color.a, 1.0f);  // the first step already counts a frame
    Frames(10, 0.02);
    // Ten frames and the first step make 11 x 0.02 = 0.22 s, so alpha is 1 - 0.44 = 0.56.
    EXPECT_NEAR(image->color.a, 1.0f - 0.22f / 0.5f, 0.05f);
    // These bring the fade to 0.62 s, past its 0.5 s length. The object is gone by then, so image
    // must not be read again, nor fade until it is reassigned.
    Frames(20, 0.02);
    EXPECT_EQ(eng::GameObject::Find("LevelLoadFade"), nullptr);
    EXPECT_EQ(eng::Texture2D::LiveCount(), textures);

    fade = eng::Instantiate(eng::LoadTemplate("templates/LevelLoadFade.json"));
    fade->GetComponent<LevelLoadFade>()->FadeAndLoadLevel({0, 0, 0, 1}, 0.0f, true);
    Frames(1);
    EXPECT_EQ(eng::GameObject::Find("LevelLoadFade"), nullptr);  // a zero fade is gone on its first step
    EXPECT_EQ(eng::Texture2D::LiveCount(), textures);
}

class FootstepsTest : public BodyTest {
protected:
    FPSRigidBodyWalker* walker = nullptr;
    Footsteps* steps = nullptr;
    // One differently named clip per list, so the name of the clip that was picked tells which
    // list it came from.
    eng::AudioClipPtr dirt = eng::AudioClip::Create("dirt", 0.1), wood = eng::AudioClip::Create("wood", 0.1),
                      metal = eng::AudioClip::Create("metal", 0.1),
                      water = eng::AudioClip::Create("water", 0.1),
                      climb = eng::AudioClip::Create("climb", 0.1);

    void SetUp() override {
        BodyTest::SetUp();
        eng::GameObject* player = Rig();
        walker = player->GetComponent<FPSRigidBodyWalker>();
        walker->enabled = false;
        steps = player->GetComponent<Footsteps>();
        steps->dirtSteps = {dirt};
        steps->woodSteps = {wood};
        steps->metalSteps = {metal};
        steps->waterSounds = {water};
        steps->climbSounds = {climb};
        Seconds(1.0f);
    }
};

TEST_F(FootstepsTest, TheStepSoundFollowsTheGroundAndTheWalkersState) {
    // The 0.3 s row stays silent because the landing is too recent, while water and climbing sound
    // even at 0.1 s. Climbing also wins over the missing ground contact and the Metal tag, and an
    // untagged ground falls back to dirt.
    const struct {
        bool grounded, inWater, climbing;
        float sinceLanding;
        const char* material;
        const char* expected;  // null: nothing plays
    } cases[] = {{true, false, false, 1.0f, "Wood", "wood"},  {true, false, false, 1.0f, "Metal", "metal"},
                 {true, false, false, 1.0f, "Dirt", "dirt"},  {true, false, false, 1.0f, "Untagged", "dirt"},
                 {true, false, false, 0.3f, "Wood", nullptr}, {false, false, false, 1.0f, "Wood", nullptr},
                 {true, true, false, 0.1f, "Wood", "water"},  {false, false, true, 0.1f, "Metal", "climb"}};
    for (const auto& c : cases) {
        walker->grounded = c.grounded;
        walker->inWater = c.inWater;
        walker->climbing = c.climbing;
        walker->landStartTime = eng::Time::time() - c.sinceLanding;
        steps->materialType = c.material;
        // Cleared for each row, or a silent case would still show the clip of the row before.
        steps->footStepClip = nullptr;
        steps->FootstepSfx();
        const std::string played = steps->footStepClip ? steps->footStepClip->name() : "";
        EXPECT_EQ(played, c.expected ? c.expected : "") << c.material << " " << c.sinceLanding;
    }
}

TEST_F(FootstepsTest, AGroundWithoutClipsIsSilent) {
    steps->woodSteps.clear();
    walker->grounded = true;
    steps->materialType = "Wood";
    steps->FootstepSfx();
    EXPECT_EQ(steps->footStepClip, nullptr);
}

}  // namespace
