#pragma once
// ScriptedConsentDialog: the consent component for tests: remembers nothing on disk, answers the
// location check as told, and reports closings from its worker once Advance lets its clock run.

#include "engine/services/consent/LocalConsentDialog.h"

namespace eng {

class ScriptedConsentDialog : public LocalConsentDialog {
public:
    ScriptedConsentDialog() : LocalConsentDialog(ConsentSettings{EeaLocation::Unknown, 0.0, {}}, "", true) {}
    std::string_view Name() const override { return "scripted"; }

    void SetLocation(EeaLocation answer) {
        std::lock_guard lock(mutex);
        settings.location = answer;
    }
    /// As if an earlier run had accepted the terms.
    void SetTermsAccepted(bool accepted) {
        std::lock_guard lock(mutex);
        termsAccepted = accepted;
    }
};

}  // namespace eng
