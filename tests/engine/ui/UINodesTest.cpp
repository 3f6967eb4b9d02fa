// Widget lookups by child path and copies of a hidden row template.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"
#include "engine/ui/UISprite.h"
#include "tests/support/LogCapture.h"

namespace {

using uitest::UiTest;

class UINodesTest : public UiTest {
protected:
    // Parenting with `false` keeps the local transform as it is instead of preserving the world
    // placement.
    eng::GameObject* Child(eng::GameObject* parent, const std::string& name, bool active = true) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->SetActive(active);
        return go;
    }
};

TEST_F(UINodesTest, PathsReachInactiveNodesAndMissingOnesAreNamed) {
    eng::GameObject* root = MakeRoot("Hub");
    eng::GameObject* tab = Child(root, "Tab", false);
    Child(tab, "Price")->AddComponent<eng::UILabel>();
    // "Tab" is inactive, so the lookup has to walk the children itself without skipping hidden
    // ones.
    EXPECT_EQ(eng::FindNode(root, "Tab/Price")->name, "Price");
    eng::SetNodeText(root, "Tab/Price", "120");
    EXPECT_EQ(eng::FindNodeComponent<eng::UILabel>(root, "Tab/Price")->text, "120");

    testsupport::LogCapture log;
    EXPECT_EQ(eng::FindNode(root, "Tab/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("\"Hub\": no child \"Tab/Missing\""));
    EXPECT_EQ(eng::FindNodeComponent<eng::UISprite>(root, "Tab/Price"), nullptr);
    // Here the node exists and only the component is missing, so the message gives the node's full
    // path, whereas a missing node is reported by the start object and the path asked for.
    EXPECT_TRUE(log.Contains("\"Hub/Tab/Price\": no UISprite"));
    EXPECT_EQ(eng::FindNode(nullptr, "Tab"), nullptr);
}

TEST_F(UINodesTest, ACloneOfAHiddenTemplateIsRenamedMovedAndActiveWithItsSubtree) {
    eng::GameObject* root = MakeRoot();
    eng::GameObject* list = Child(root, "List");
    eng::GameObject* row = Child(list, "Row", false);
    row->transform()->localPosition = {10.0f, 50.0f, 0.0f};
    row->transform()->localScale = {2.0f, 2.0f, 1.0f};
    // The child is itself active and hidden only through its row, so activating the copy is enough
    // to show it.
    Child(row, "Name")->AddComponent<eng::UILabel>()->text = "template";

    eng::GameObject* copy = eng::CloneTemplate(row, "Row3", {0.0f, -228.0f});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Row3");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(row->activeSelf()) << "the template stays hidden";
    EXPECT_EQ(copy->transform()->parent(), list->transform());
    // The offset is added to the template's own local position: 10 + 0 = 10 and 50 - 228 = -178.
    EXPECT_EQ(copy->transform()->localPosition, glm::vec3(10.0f, -178.0f, 0.0f));
    EXPECT_EQ(copy->transform()->localScale, glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(eng::FindNodeComponent<eng::UILabel>(copy, "Name")->text, "template");
    // A null template gives a null copy, as a null start object does for FindNode.
    EXPECT_EQ(eng::CloneTemplate(nullptr, "x", {}), nullptr);
}

}  // namespace
