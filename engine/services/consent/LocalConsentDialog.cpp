// The local consent component: its dialogs, its remembered answers, its location answer.

#include "engine/services/consent/LocalConsentDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/render/UIDrawList.h"

namespace eng {
namespace {

/// Lines of at most `columns` characters, broken between words (a word longer than a line stays whole).
std::string WrapWords(const std::string& text, size_t columns) {
    // Characters gather in `word`, finished words in `line`, and full lines in `out`. With 10
    // columns, "one two three" first fills a line with "one two" (7); adding "three" would need 7
    // + 1 + 5 = 13, so it starts the next line. Sizes are counted in bytes.
    std::string out, line, word;
    const auto flushWord = [&] {
        // Repeated spaces arrive here with an empty word, and returning early collapses them into
        // one.
        if (word.empty()) return;
        // An empty line takes a word of any length, so an overlong word stays whole and no blank
        // line is put before it.
        if (!line.empty() && line.size() + 1 + word.size() > columns) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            flushWord();
            if (c == '\n') {
                out += line + "\n";
                line.clear();
            }
        } else {
            word += c;
        }
    }
    // Without this, the last word would be lost whenever the text does not end in a space or
    // newline.
    flushWord();
    return out + line;
}

/// About how many characters of a `pixels` high font fit in `width` pixels.
size_t WrapColumns(float width, float pixels) {
    // Takes 0.55 of the font height as a character's width: 580 pixels at height 16 give 580 / 8.8
    // = 65.9, cut to 65. The result is at least 8 columns, however narrow the width.
    return static_cast<size_t>(std::max(8.0f, width / (pixels * 0.55f)));
}

// LoadStateLocked reads "yes" and "no" back from the state file, so the two places must agree on
// the spelling.
const char* StatusWord(ConsentStatus s) {
    return s == ConsentStatus::Yes ? "yes" : s == ConsentStatus::No ? "no" : "unknown";
}

}  // namespace

LocalConsentDialog::LocalConsentDialog(ConsentSettings consentSettings, std::string file, bool manualClock)
    : settings(std::move(consentSettings)),
      stateFile(std::move(file)),
      worker("consent dialog", manualClock) {
    // LoadStateLocked and SaveStateLocked rely on the caller holding the mutex. They must not lock
    // it themselves, since std::mutex is not recursive.
    std::lock_guard lock(mutex);
    LoadStateLocked();
}

void LocalConsentDialog::LoadStateLocked() {
    if (stateFile.empty()) return;
    std::ifstream in(stateFile, std::ios::binary);
    if (!in) return;  // first run
    std::ostringstream text;
    text << in.rdbuf();
    // The `false` turns exceptions off: malformed text comes back as a discarded value, which the
    // next test catches.
    const auto state = nlohmann::json::parse(text.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) {
        LogWarning("consent: " + stateFile + ": not a JSON object; starting with nothing accepted");
        return;
    }
    termsAccepted = state.value("termsAccepted", false) == true;
    if (state.contains("sections") && state["sections"].is_object())
        for (const auto& [id, word] : state["sections"].items()) {
            // A section with another word gets no entry, so GetConsentStatus reports it as
            // Unknown.
            if (word == "yes") answers[id] = ConsentStatus::Yes;
            if (word == "no") answers[id] = ConsentStatus::No;
        }
}

void LocalConsentDialog::SaveStateLocked() const {
    if (stateFile.empty()) return;
    nlohmann::json state = {{"termsAccepted", termsAccepted}, {"sections", nlohmann::json::object()}};
    for (const auto& [id, status] : answers) state["sections"][id] = StatusWord(status);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(stateFile).parent_path(), ec);
    const std::string temp = stateFile + ".tmp";  // written whole, then renamed: never half a file
    {
        // The enclosing block closes the stream before the rename, so the buffered text has left
        // the stream by then.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out) {
            LogError("consent: cannot write " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, stateFile, ec);
    if (ec) LogError("consent: cannot replace " + stateFile + ": " + ec.message());
}

bool LocalConsentDialog::IsTermsOfServiceAccepted() const {
    std::lock_guard lock(mutex);
    return termsAccepted;
}

void LocalConsentDialog::ShowTermsOfServiceDialog(const std::string& terms, const std::string& privacy,
                                                  std::function<void()> onClosed) {
    std::lock_guard lock(mutex);
    termsOpen = true;
    termsAddress = terms;
    privacyAddress = privacy;
    onTermsClosed = std::move(onClosed);
}

bool LocalConsentDialog::IsTermsOfServiceDialogOpen() const {
    std::lock_guard lock(mutex);
    return termsOpen;
}

void LocalConsentDialog::AcceptTermsOfService() {
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex);
        // Acceptance is recorded and saved even when no terms dialog is open; only the callback
        // depends on an open one.
        termsAccepted = true;
        SaveStateLocked();
        if (!termsOpen) return;
        termsOpen = false;
        // Taking the callback out under the lock keeps a second accept from running it again. The
        // explicit null is needed because a moved-from std::function has an unspecified value.
        closed = std::move(onTermsClosed);
        onTermsClosed = nullptr;
    }
    // Scheduled after the lock is released, so the mutex is not held while calling into the
    // worker.
    if (closed) worker.Schedule(settings.answerSeconds, std::move(closed));
}

EeaLocation LocalConsentDialog::CheckLocation() {
    std::lock_guard lock(mutex);
    return settings.location;
}

void LocalConsentDialog::ShowConsentDialog(const ConsentDialogContent& dialog,
                                           std::function<void()> onClosed) {
    std::lock_guard lock(mutex);
    consentOpen = true;
    content = dialog;
    // Toggles start from the content's own defaults, not from answers saved earlier. Sections
    // without a toggle get no entry, which SetToggle and CloseConsentDialog rely on.
    toggles.clear();
    for (const ConsentSection& s : content.sections)
        if (s.hasToggle) toggles[s.id] = s.toggleOn;
    onConsentClosed = std::move(onClosed);
}

bool LocalConsentDialog::IsConsentDialogOpen() const {
    std::lock_guard lock(mutex);
    return consentOpen;
}

ConsentStatus LocalConsentDialog::GetConsentStatus(const std::string& sectionId) const {
    std::lock_guard lock(mutex);
    const auto found = answers.find(sectionId);
    return found == answers.end() ? ConsentStatus::Unknown : found->second;
}

bool LocalConsentDialog::SetToggle(const std::string& sectionId, bool on) {
    std::lock_guard lock(mutex);
    const auto found = toggles.find(sectionId);
    // Entries stay in `toggles` after the dialog closes, so finding the section is not enough: the
    // dialog must also be open.
    if (!consentOpen || found == toggles.end()) {
        LogWarning("consent: no open section \"" + sectionId + "\" with a toggle");
        return false;
    }
    found->second = on;
    return true;
}

bool LocalConsentDialog::CloseConsentDialog() {
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex);
        if (!consentOpen) return false;
        consentOpen = false;
        // Turns the toggles into answers only now, so GetConsentStatus keeps the earlier answers
        // while the user is still choosing. Sections without a toggle, or not in this dialog, keep
        // the status they had.
        for (const auto& [id, on] : toggles) answers[id] = on ? ConsentStatus::Yes : ConsentStatus::No;
        SaveStateLocked();
        closed = std::move(onConsentClosed);
        onConsentClosed = nullptr;
    }
    if (closed) worker.Schedule(settings.answerSeconds, std::move(closed));
    return true;
}

// Drawing and hit testing both derive their rectangles from this one, so what is clicked matches
// what is drawn.
OverlayRect LocalConsentDialog::DialogRect() const { return OverlayCentered({760.0f, 460.0f}); }

OverlayRect LocalConsentDialog::ButtonRect() const {
    const OverlayRect d = DialogRect();
    // Centred across the dialog: the button is 180 wide, so it starts 90 left of the middle.
    return {{d.min.x + d.size.x * 0.5f - 90.0f, d.min.y + 20.0f}, {180.0f, 54.0f}};
}

OverlayRect LocalConsentDialog::ToggleRect(size_t index) const {
    const OverlayRect d = DialogRect();
    // Rows go down from the title in steps of 110: in a dialog 460 high, index 0 sits 330 above
    // the lower edge and index 1 sits 220 above it.
    return {{d.min.x + d.size.x - 130.0f, d.min.y + d.size.y - 130.0f - 110.0f * static_cast<float>(index)},
            {100.0f, 44.0f}};
}

void LocalConsentDialog::AppendOverlay(UIDrawList& list) const {
    std::lock_guard lock(mutex);
    if (!termsOpen && !consentOpen) return;
    const OverlayRect d = DialogRect();
    AddOverlayBox(list, OverlayScreen(), glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    AddOverlayBox(list, d, glm::vec4(0.93f, 0.93f, 0.95f, 1.0f));
    const glm::vec4 ink(0.05f, 0.05f, 0.1f, 1.0f);
    const OverlayRect title{{d.min.x, d.min.y + d.size.y - 60.0f}, {d.size.x, 50.0f}};
    // With both dialogs open only the terms are drawn, and Click gives them the same precedence.
    if (termsOpen) {
        AddOverlayLabel(list, title, "Terms of Service", 30.0f, ink);
        AddOverlayLabel(
            list, {{d.min.x + 20.0f, d.min.y + 120.0f}, {d.size.x - 40.0f, 240.0f}},
            "Please read and accept our terms to continue.\n" + termsAddress + "\n" + privacyAddress, 20.0f,
            ink);
        AddOverlayButton(list, ButtonRect(), "Accept");
        return;
    }
    AddOverlayLabel(list, title, "Your privacy choices", 30.0f, ink);
    size_t row = 0;
    for (const ConsentSection& s : content.sections) {
        const OverlayRect toggle = ToggleRect(row);
        AddOverlayLabel(list, {{d.min.x + 20.0f, toggle.min.y - 40.0f}, {d.size.x - 180.0f, 100.0f}},
                        s.title + "\n" + WrapWords(s.text, WrapColumns(d.size.x - 180.0f, 16.0f)), 16.0f,
                        ink);
        if (s.hasToggle) {
            // `at` throws for a missing id; ShowConsentDialog has made an entry for each section
            // with a toggle.
            const bool on = toggles.at(s.id);
            AddOverlayBox(list, toggle,
                          on ? glm::vec4(0.2f, 0.7f, 0.3f, 1.0f) : glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
            AddOverlayLabel(list, toggle, on ? "ON" : "OFF", 20.0f);
        }
        // Sections without a toggle use up a row too, which keeps the rows in step with the
        // section indexes Click passes to ToggleRect.
        ++row;
    }
    std::string links;
    for (const PrivacyLink& l : content.links) links += l.title + ": " + l.address + "\n";
    AddOverlayLabel(list, {{d.min.x + 20.0f, d.min.y + 80.0f}, {d.size.x - 40.0f, 80.0f}}, links, 14.0f, ink);
    AddOverlayButton(list, ButtonRect(), "Close");
}

bool LocalConsentDialog::Click(glm::vec2 pixel) {
    // The click is resolved into these locals under the lock and acted on after its release,
    // because the methods called below lock the same mutex.
    bool terms = false, consent = false;
    std::string toggled;
    bool toggledOn = false;
    {
        std::lock_guard lock(mutex);
        terms = termsOpen;
        consent = consentOpen;
        if (!terms && !consent) return false;
        if (!terms)
            for (size_t i = 0; i < content.sections.size(); ++i)
                if (content.sections[i].hasToggle && ToggleRect(i).Contains(pixel)) {
                    toggled = content.sections[i].id;
                    // Holds the opposite of the present state, which SetToggle then stores.
                    toggledOn = !toggles.at(toggled);
                }
    }
    if (ButtonRect().Contains(pixel)) {
        if (terms)
            AcceptTermsOfService();
        else
            CloseConsentDialog();
    } else if (!toggled.empty()) {
        SetToggle(toggled, toggledOn);
    }
    return true;  // a dialog is modal: it takes every click
}

}  // namespace eng
