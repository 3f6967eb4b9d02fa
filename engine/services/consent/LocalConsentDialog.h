#pragma once
// LocalConsentDialog: the consent component of this machine. The terms dialog and the consent dialog
// are drawn as simple 2D dialogs clicked with the mouse; acceptance and the section answers are kept in
// a small JSON state file; the location check answers what the settings say (Unknown: the check
// failed). Closing is reported from the component's worker thread.

#include <map>
#include <mutex>

#include "engine/services/OverlayDraw.h"
#include "engine/services/ServiceThread.h"
#include "engine/services/ServicesConfig.h"
#include "engine/services/consent/IConsentDialog.h"

namespace eng {

class LocalConsentDialog : public IConsentDialog {
public:
    /// `stateFile` empty: nothing is remembered across runs. `manualClock`: see ServiceThread.
    LocalConsentDialog(ConsentSettings settings, std::string stateFile, bool manualClock = false);

    std::string_view Name() const override { return "local"; }
    bool IsTermsOfServiceAccepted() const override;
    void ShowTermsOfServiceDialog(const std::string& termsAddress, const std::string& privacyAddress,
                                  std::function<void()> onClosed) override;
    bool IsTermsOfServiceDialogOpen() const override;
    void AcceptTermsOfService() override;
    EeaLocation CheckLocation() override;
    void ShowConsentDialog(const ConsentDialogContent& content, std::function<void()> onClosed) override;
    bool IsConsentDialogOpen() const override;
    ConsentStatus GetConsentStatus(const std::string& sectionId) const override;
    bool SetToggle(const std::string& sectionId, bool on) override;
    bool CloseConsentDialog() override;
    void AppendOverlay(UIDrawList& list) const override;
    bool Click(glm::vec2 pixel) override;

    /// Returns once the closing callbacks due by now have run (tests).
    void Advance(double seconds) { worker.Advance(seconds); }

protected:
    void LoadStateLocked();
    void SaveStateLocked() const;
    OverlayRect DialogRect() const;
    OverlayRect ButtonRect() const;
    OverlayRect ToggleRect(size_t index) const;

    mutable std::mutex mutex;
    ConsentSettings settings;
    std::string stateFile;
    bool termsAccepted = false;
    std::map<std::string, ConsentStatus> answers;
    // The open dialogs (at most one of each; the terms dialog is drawn first).
    bool termsOpen = false;
    std::string termsAddress, privacyAddress;
    std::function<void()> onTermsClosed;
    bool consentOpen = false;
    ConsentDialogContent content;
    std::map<std::string, bool> toggles;
    std::function<void()> onConsentClosed;
    ServiceThread worker;  // last: stopped first
};

}  // namespace eng
