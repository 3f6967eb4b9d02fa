// The consent component: the location answer, the terms dialog closing on another thread and its
// remembered acceptance, sections with toggles and their consent states, the mouse dialogs.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/services/Services.h"
#include "engine/services/consent/ScriptedConsentDialog.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using namespace eng;

TEST(ConsentDialog, AFailedLocationCheckCountsAsPossiblyInTheEea) {
    const struct {
        EeaLocation answer;
        bool possiblyInEea;
    } cases[] = {{EeaLocation::Inside, true}, {EeaLocation::Outside, false}, {EeaLocation::Unknown, true}};
    for (const auto& c : cases) {
        ScriptedConsentDialog dialog;
        dialog.SetLocation(c.answer);
        EXPECT_EQ(dialog.IsUserPossiblyInEea(), c.possiblyInEea) << static_cast<int>(c.answer);
    }
}

TEST(ConsentDialog, TermsCloseOnAnotherThreadAndAcceptanceIsRemembered) {
    testsupport::ScratchFolder folder("consent");
    const std::string state = folder.File("user/consent.json");
    {
        LocalConsentDialog dialog({}, state, true);
        EXPECT_FALSE(dialog.IsTermsOfServiceAccepted());
        std::atomic<int> closed{0};
        std::thread::id closedOn;
        dialog.ShowTermsOfServiceDialog("https://t.example/terms", "https://t.example/privacy", [&] {
            closedOn = std::this_thread::get_id();
            ++closed;
        });
        EXPECT_TRUE(dialog.IsTermsOfServiceDialogOpen());
        dialog.AcceptTermsOfService();
        dialog.AcceptTermsOfService();  // a second press reports nothing more
        dialog.Advance(1.0);
        EXPECT_EQ(closed.load(), 1);
        EXPECT_NE(closedOn, std::this_thread::get_id());
        EXPECT_FALSE(dialog.IsTermsOfServiceDialogOpen());
    }
    LocalConsentDialog nextRun({}, state, true);
    EXPECT_TRUE(nextRun.IsTermsOfServiceAccepted());
}

TEST(ConsentDialog, SectionsTakeTheirToggleStateWhenTheDialogCloses) {
    testsupport::ScratchFolder folder("consent");
    const std::string state = folder.File("consent.json");
    ConsentDialogContent content;
    content.sections = {{"Ads", "Ads Personalization", "text", true, true},
                        {"Stats", "Statistics", "text", true, true}};
    content.links = {{"Privacy", "https://t.example/privacy"}};
    {
        LocalConsentDialog dialog({}, state, true);
        std::atomic<bool> closed{false};
        dialog.ShowConsentDialog(content, [&] { closed = true; });
        EXPECT_EQ(dialog.GetConsentStatus("Ads"), ConsentStatus::Unknown) << "no answer while it is open";
        EXPECT_TRUE(dialog.SetToggle("Ads", false));
        EXPECT_FALSE(dialog.SetToggle("Nope", true));
        EXPECT_TRUE(dialog.CloseConsentDialog());
        dialog.Advance(1.0);
        EXPECT_TRUE(closed);
        EXPECT_EQ(dialog.GetConsentStatus("Ads"), ConsentStatus::No);
        EXPECT_EQ(dialog.GetConsentStatus("Stats"), ConsentStatus::Yes);
        EXPECT_EQ(dialog.GetConsentStatus("Other"), ConsentStatus::Unknown);
        EXPECT_FALSE(dialog.CloseConsentDialog());
    }
    LocalConsentDialog nextRun({}, state, true);
    EXPECT_EQ(nextRun.GetConsentStatus("Ads"), ConsentStatus::No);
}

TEST(ConsentDialog, TheDesktopDialogIsDrawnAndClickedWithTheMouse) {
    Screen::SetSize(1280, 720);
    ScriptedConsentDialog dialog;
    UIDrawList none;
    dialog.AppendOverlay(none);
    EXPECT_TRUE(none.items.empty());
    EXPECT_FALSE(dialog.Click({10.0f, 10.0f})) << "no dialog: the click is not taken";

    ConsentDialogContent content;
    content.sections = {{"Ads", "Ads Personalization", "text", true, true}};
    dialog.ShowConsentDialog(content, {});
    UIDrawList list;
    dialog.AppendOverlay(list);
    bool drawsOn = false;
    for (const auto& item : list.items) drawsOn = drawsOn || item.text == "ON";
    EXPECT_TRUE(drawsOn);
    // The dialog is 760 x 460 in the middle: its first toggle at the top right, the button at the bottom.
    const glm::vec2 dialogMin(260.0f, 130.0f);
    EXPECT_TRUE(dialog.Click(dialogMin + glm::vec2(760.0f - 80.0f, 460.0f - 110.0f)));  // toggle off
    EXPECT_TRUE(dialog.Click({10.0f, 10.0f})) << "a modal dialog takes clicks outside it";
    EXPECT_TRUE(dialog.IsConsentDialogOpen());
    EXPECT_TRUE(dialog.Click(dialogMin + glm::vec2(380.0f, 45.0f)));  // Close
    EXPECT_FALSE(dialog.IsConsentDialogOpen());
    EXPECT_EQ(dialog.GetConsentStatus("Ads"), ConsentStatus::No);
}

}  // namespace

namespace eng {
namespace {

// What the services draw over the UI takes a touch before any widget: the terms dialog's button
// accepts with a press at its pixels, and the press counts as over the UI, so the game ignores it.
TEST(ConsentDialog, APressOnTheDrawnDialogReachesItBeforeAnyWidget) {
    Screen::SetSize(1280, 720);
    Services::UninstallAll();
    ASSERT_TRUE(Services::InstallConsent("scripted"));
    Services::InstallOverlayDrawing();
    Services::InstallOverlayPresses();
    IConsentDialog* consent = Services::Consent();
    ASSERT_TRUE(consent);
    UIEventSystem::Reset();

    Touch touch{0, {640.0f, 177.0f}, {0.0f, 0.0f}, TouchPhase::Began};
    UIEventSystem::Dispatch({touch});
    EXPECT_FALSE(UIEventSystem::IsTouchOverUI(0)) << "no dialog: the press is the game's";
    touch.phase = TouchPhase::Ended;
    UIEventSystem::Dispatch({touch});
    UIEventSystem::Dispatch({});

    consent->ShowTermsOfServiceDialog("https://example.org/terms", "https://example.org/privacy", {});
    touch.phase = TouchPhase::Began;
    UIEventSystem::Dispatch({touch});  // on the dialog's button, at the bottom of its card
    EXPECT_TRUE(UIEventSystem::IsTouchOverUI(0));
    EXPECT_TRUE(consent->IsTermsOfServiceAccepted());

    UIEventSystem::Reset();
    UIEventSystem::SetOverlayPress({});
    Services::UninstallAll();
}

}  // namespace
}  // namespace eng
