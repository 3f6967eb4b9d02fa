#pragma once
// The consent-dialog component: a terms-of-service dialog with two links and remembered acceptance,
// the check whether the user may be in the EEA, and a consent dialog with toggle sections, privacy
// links and a consent state per section. Backends: "local" (desktop dialogs) and "scripted" (tests).

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct UIDrawList;

/// The consent state of one section.
enum class ConsentStatus { Unknown = 0, Yes = 1, No = 2 };
/// What the location check found; Unknown when the check itself failed.
enum class EeaLocation { Unknown = 0, Inside = 1, Outside = 2 };

struct ConsentSection {
    std::string id;  // the key of its consent state
    std::string title;
    std::string text;
    bool hasToggle = true;
    bool toggleOn = true;  // the toggle's state when the dialog opens
};
struct PrivacyLink {
    std::string title;
    std::string address;
};
struct ConsentDialogContent {
    std::vector<ConsentSection> sections;
    std::vector<PrivacyLink> links;
};

/// Calls from the main thread; the closing callbacks run on the component's own thread (move their
/// work to the main thread before touching game state).
class IConsentDialog {
public:
    virtual ~IConsentDialog() = default;
    virtual std::string_view Name() const = 0;

    // ---- Terms of service -----------------------------------------------------------------------
    /// Remembered across runs (local backend: in its state file).
    virtual bool IsTermsOfServiceAccepted() const = 0;
    /// Opens the terms dialog with its two links. `onClosed` runs once, on another thread, when the
    /// user has accepted. Accepting is remembered first.
    virtual void ShowTermsOfServiceDialog(const std::string& termsAddress, const std::string& privacyAddress,
                                          std::function<void()> onClosed) = 0;
    virtual bool IsTermsOfServiceDialogOpen() const = 0;
    /// What the user's accept button does.
    virtual void AcceptTermsOfService() = 0;

    // ---- Location ---------------------------------------------------------------------------------
    /// The location check as it came out.
    virtual EeaLocation CheckLocation() = 0;
    /// Whether the user is possibly located in the EEA: inside, or the check failed (a failed check
    /// never settles the question against asking).
    bool IsUserPossiblyInEea() { return CheckLocation() != EeaLocation::Outside; }

    // ---- Consent dialog -----------------------------------------------------------------------------
    /// Opens the dialog; `onClosed` runs once, on another thread, after the user has closed it (the
    /// section states are then set: toggle on = Yes, off = No).
    virtual void ShowConsentDialog(const ConsentDialogContent& content, std::function<void()> onClosed) = 0;
    virtual bool IsConsentDialogOpen() const = 0;
    /// Unknown for a section never answered.
    virtual ConsentStatus GetConsentStatus(const std::string& sectionId) const = 0;
    /// What the user's toggle and close button do (false: no such section / no dialog open).
    virtual bool SetToggle(const std::string& sectionId, bool on) = 0;
    virtual bool CloseConsentDialog() = 0;

    // ---- Desktop dialogs ------------------------------------------------------------------------------
    virtual void AppendOverlay(UIDrawList& /*list*/) const {}
    virtual bool Click(glm::vec2 /*pixel*/) { return false; }
};

}  // namespace eng
