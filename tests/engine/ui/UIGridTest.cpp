// Grids lay out copies of a hidden template at once; numeric entries take keys and steps; sliders
// set by code stay quiet.

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINumericEntry.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace uitest {
namespace {

// Pages are copies of a template that stays in the grid as a hidden child. The layout must skip
// it, or the first cell would be empty and all copies would move up by one.
TEST_F(UiTest, AGridLaysOutCopiesOfAHiddenTemplateAtOnce) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* pages = eng::GameObject::Create("Grid");
    pages->transform()->SetParent(root->transform(), false);
    auto* grid = pages->AddComponent<eng::UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 3;
    eng::GameObject* page = MakeButton("MapSprite", {0, 0}, {90, 40}, 0, pages);
    page->SetActive(false);
    // Lets the grid start while it has nothing to lay out. The copies come later, so their
    // positions have to come from the explicit Reposition call.
    eng::Engine::Frame(0.02);  // the grid starts with only the hidden template

    std::vector<eng::GameObject*> made;
    for (int p = 0; p < 5; ++p) {
        eng::GameObject* copy = eng::Instantiate(page, pages->transform());
        copy->name = std::to_string(p) + "MapSprite";
        // A copy of a hidden template is switched on before the layout, as hidden children get no
        // cell.
        copy->SetActive(true);
        made.push_back(copy);
    }
    grid->Reposition();
    // With three per line, copy k sits at x = (k % 3) * 100 and y = -(k / 3) * 50, so rows grow
    // downward. Copy 4 is in column 1 of row 1: (100, -50). The positions are read without running
    // another frame.
    const glm::vec3 expected[] = {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {0, -50, 0}, {100, -50, 0}};
    for (size_t k = 0; k < made.size(); ++k) EXPECT_EQ(made[k]->transform()->localPosition, expected[k]) << k;
    EXPECT_FALSE(page->activeSelf()) << "the template stays hidden";
    EXPECT_EQ(pages->transform()->Find("1MapSprite"), made[1]->transform());

    // Columns instead of rows; a hidden copy takes no cell.
    grid->arrangement = eng::UIGrid::Arrangement::Vertical;
    made[1]->SetActive(false);
    grid->Reposition();
    EXPECT_EQ(made[0]->transform()->localPosition, glm::vec3(0, 0, 0));
    EXPECT_EQ(made[2]->transform()->localPosition, glm::vec3(0, -50, 0));
    // In the vertical arrangement maxPerLine counts down a column. With copy 1 hidden, copy 4 is
    // the fourth visible one, index 3, so it opens the second column at (100, 0).
    EXPECT_EQ(made[4]->transform()->localPosition, glm::vec3(100, 0, 0));

    // Destroyed copies leave the next layout.
    for (eng::GameObject* copy : made) eng::Destroy(copy);
    // The frame gives the destroyed copies time to leave the hierarchy; the one child left is the
    // template.
    eng::Engine::Frame(0.02);
    EXPECT_EQ(pages->transform()->childCount(), 1u);
}

// The keypad is made of ordinary buttons bound to the entry, so a tap goes through the event
// system, the binding, the entry's PressKey and then the entry's own change binding.
TEST_F(UiTest, ANumericEntryTakesKeypadDigitsAndStepsWithinItsLimits) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* owner = eng::GameObject::Create("Settings");
    owner->AddComponent<Recorder>();
    eng::GameObject* entry = eng::GameObject::Create("EnemyCount");
    auto* label = entry->AddComponent<eng::UILabel>();
    auto* count = entry->AddComponent<eng::UINumericEntry>();
    count->minValue = 1;
    count->maxValue = 20;
    count->label = label;
    count->changeTarget = owner;
    count->changeMethod = "Clicked";
    count->SetValue(5);
    EXPECT_EQ(label->text, "5");
    EXPECT_TRUE(Recorder::events.empty()) << "a value set by code notifies nobody";

    // Keys are buttons bound to the entry; each tap sends the key object.
    int x = 0;
    // Makes a 40 wide key at the next free place, 50 apart so that keys never overlap, and returns
    // the x of its center for tapping. The object's name is what tells the entry which key it was.
    auto key = [&](const std::string& name) {
        eng::GameObject* k = MakeButton(name, {static_cast<float>(x), 0}, {40, 40}, 0, root);
        k->GetComponent<eng::UIButton>()->clickTarget = entry;
        k->GetComponent<eng::UIButton>()->clickMethod = "PressKey";
        const float at = static_cast<float>(x) + 20.0f;
        x += 50;
        return at;
    };
    const float one = key("1"), two = key("2"), nine = key("9"), back = key("Back"), plus = key("+"),
                minus = key("-"), other = key("OK");
    // Starting from 5, "1" replaces the value set by code, "2" appends to make 12, and "9" would
    // make 129, held at 20. "Back" drops the last digit to leave 2. After "+" gives 3, "9" starts
    // a new number, since appending would give 39 and end at 20. "Back" on 7 leaves no digit, so
    // the minimum 1 stands.
    const struct {
        float key;
        int value;
    } presses[] = {{one, 1},   {two, 12},  {nine, 20}, {back, 2}, {plus, 3}, {nine, 9},
                   {minus, 8}, {minus, 7}, {back, 1},  {back, 1}, {other, 1}};
    for (const auto& p : presses) {
        Tap(0, {p.key, 20}, {p.key, 20});
        EXPECT_EQ(count->value, p.value);
        EXPECT_EQ(label->text, std::to_string(p.value));
    }
    // Nine changes: "Back" at 1 stays at the minimum, and "OK" is no key, so neither notifies.
    const auto bound = std::count(Recorder::events.begin(), Recorder::events.end(), "Settings:bound");
    // The keys record their own events in the same list, so the notifications are counted by the
    // owner's entry instead of comparing the whole list.
    EXPECT_EQ(bound, 9);
}

// Setting a value from code must not call the handler, or a settings screen that fills its sliders
// would trigger its own change code. The value is held to the range, so 2.0 becomes 1.0, and the
// foreground's fill follows it.
TEST_F(UiTest, SliderValuesSetByCodeDoNotCallTheChangeHandler) {
    eng::GameObject* hud = eng::GameObject::Create("HUD");
    hud->AddComponent<Recorder>();
    eng::GameObject* o = eng::GameObject::Create("Sensitivity");
    auto* bar = o->AddComponent<eng::UISprite>();
    auto* slider = o->AddComponent<eng::UISlider>();
    slider->foreground = bar;
    slider->changeTarget = hud;
    slider->changeMethod = "Clicked";
    slider->SetValue(0.3f);
    slider->SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_TRUE(Recorder::events.empty());

    // A progress bar accepts a value without a foreground being assigned to it.
    auto* progress = o->AddComponent<eng::UIProgressBar>();
    progress->SetValue(0.4f);
    EXPECT_FLOAT_EQ(progress->value, 0.4f);
}

}  // namespace
}  // namespace uitest
