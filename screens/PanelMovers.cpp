/*
 * Corrects clipping panels once after start by rewriting their clip rectangle, clip offset or
 * object scale. Each Start schedules a method by name through Invoke, so the names in the
 * descriptions and in the Invoke calls have to match. Two of the corrections briefly take
 * transforms out of their parents to read world values and put them back before returning. Missing
 * panels, targets or children and zero scales are logged, and the value concerned is left as it
 * was.
 */
#include "screens/PanelMovers.h"

#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/UIPanel.h"
#include "screens/AdjustGui.h"

namespace {

// The base class has no SetPanel of its own, yet its Start invokes one by name; registering each
// concrete type's SetPanel here is what connects the two.
template <class T>
void DescribeSubPanel(eng::TypeBuilder<T>& d) {
    d.Field("parent", &T::parent);
    d.Field("child", &T::child);
    d.Field("ScaleSize", &T::ScaleSize);
    d.Field("rateX", &T::rateX);
    d.Field("rateY", &T::rateY);
    d.Field("PanelScript", &T::PanelScript);
    d.Method("SetPanel", &T::SetPanel);
}

std::string Vec(float a, float b) {
    // %g gives at most 12 characters for a float, as in -1.23457e+38, so two values with the
    // punctuation need 28 and fit easily.
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", a, b);
    return text;
}

std::string Rect(const glm::vec4& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", r.x, r.y, r.z, r.w);
    return text;
}

/// The layout scales are 0 until the scene's AdjustGui has woken; multiplying by them then would
/// collapse the clip and hide the whole list, so the clip is left as the content made it.
bool LayoutScalesReady(const std::string& who) {
    if (AdjustGui::xScale > 0.0f && AdjustGui::yScale > 0.0f) return true;
    eng::LogError(who + ": the layout scales are not set (no AdjustGui has woken); clip left unchanged");
    return false;
}

}  // namespace

ENG_DESCRIBE(ScrollViewPanel) {
    d.Field("tTran", &ScrollViewPanel::tTran);
    d.Method("AdjustSoftClip", &ScrollViewPanel::AdjustSoftClip);
}
ENG_DESCRIBE(SubPanelPosition) { DescribeSubPanel(d); }
ENG_DESCRIBE(SubPanelPosition2) { DescribeSubPanel(d); }
ENG_DESCRIBE(SubPanelPosition3) { DescribeSubPanel(d); }

void ScrollViewPanel::Start() { Invoke("AdjustSoftClip", kDelay); }

void ScrollViewPanel::AdjustSoftClip() {
    const std::string who = "ScrollViewPanel on \"" + gameObject()->name + "\"";
    auto* panel = gameObject()->GetComponent<eng::UIPanel>();
    eng::Transform* target = tTran.Get();
    // With both missing, the message reports the panel, since that is the first thing to put
    // right.
    if (!panel || !target) {
        eng::LogError(who + (panel ? ": no tTran set" : ": no panel on the object"));
        return;
    }
    if (!LayoutScalesReady(who)) return;

    // Out of its parent the object's local scale is its scale in the world.
    eng::Transform* self = transform();
    eng::Transform* selfParent = self->parent();
    // The true argument keeps the world placement, so localScale then reads as world scale. The
    // old parent was saved first because this call clears it.
    self->SetParent(nullptr, true);
    const glm::vec3 at = target->position();
    const float sx = self->localScale.x;
    const float sy = self->localScale.y;
    self->SetParent(selfParent, true);
    eng::Log(who + ": scale " + Vec(sx, sy));

    eng::Transform* targetParent = target->parent();
    target->SetParent(nullptr, true);
    glm::vec4 clip = panel->clipRegion;
    eng::Log(who + ": clip before " + Rect(clip));
    // Just the size (z, w) is scaled; the centre (x, y) stays. With scales 1.5 and 1.2, a clip of
    // (0, 0, 400, 300) becomes (0, 0, 600, 360).
    clip.z *= AdjustGui::xScale;
    clip.w *= AdjustGui::yScale;
    panel->SetClipRegion(clip);
    eng::Log(who + ": clip after " + Rect(clip));
    eng::Log(who + ": offset before " + Vec(panel->clipOffset.x, panel->clipOffset.y));
    // Dividing by the scale turns a world position into the panel's own units: a target at x = 2
    // under a scale of 0.5 gives an offset of 4. A zero scale has no such offset.
    if (sx != 0.0f && sy != 0.0f) {
        panel->SetClipOffset({at.x / sx, at.y / sy});
    } else {
        eng::LogError(who + ": the object's scale is 0 on x or y; clip offset left unchanged");
    }
    eng::Log(who + ": offset after " + Vec(panel->clipOffset.x, panel->clipOffset.y));
    eng::Log(who + ": tTran at " + Vec(at.x, at.y));
    // Reached on the zero-scale path too, so the target goes back under its parent either way.
    target->SetParent(targetParent, true);
}

void SubPanelPositionBase::Start() { Invoke("SetPanel", kDelay); }

eng::UIPanel* SubPanelPositionBase::TakePanel(const char* who) {
    // The lookup is also stored in PanelScript, which therefore becomes empty when the object has
    // no panel.
    PanelScript = gameObject()->GetComponent<eng::UIPanel>();
    eng::UIPanel* panel = PanelScript.Get();
    if (!panel)
        eng::LogError(std::string(who) + " on \"" + gameObject()->name + "\": no panel on the object");
    return panel;
}

bool SubPanelPositionBase::Uniform(bool scaleClip) {
    const char* who = scaleClip ? "SubPanelPosition" : "SubPanelPosition2";
    eng::Transform* self = transform();
    parent = self->parent();
    child = self->GetChild(0);
    eng::UIPanel* panel = TakePanel(who);
    if (!panel) return false;
    eng::Transform* first = child.Get();
    if (!first) {
        eng::LogError(std::string(who) + " on \"" + gameObject()->name + "\": the object has no child");
        return false;
    }

    // Both out of their parents, so the child keeps its place in the world while the object changes.
    self->SetParent(nullptr, true);
    first->SetParent(nullptr, true);
    // Read after the object has left its parent, so these are world scales rather than scales
    // relative to the parent.
    const glm::vec3 scale = self->localScale;
    if (scale.z == 0.0f) {
        eng::LogError(std::string(who) + " on \"" + gameObject()->name + "\": the object's scale is 0 on z");
    } else {
        // A scale of (1.5, 1.2, 1) gives ratios 1.5 and 1.2; a clip width of 400 becomes 600 and
        // the object ends at scale (1, 1, 1).
        rateX = scale.x / scale.z;
        rateY = scale.y / scale.z;
        ScaleSize = scale.z;
        if (scaleClip) {
            const glm::vec4 c = panel->clipRegion;
            panel->SetClipRegion({c.x * rateX, c.y * rateY, c.z * rateX, c.w * rateY});
        }
        self->localScale = glm::vec3(ScaleSize);
    }
    // Both links are restored even when the z scale was 0 and nothing else changed.
    self->SetParent(parent.Get(), true);
    first->SetParent(self, true);
    // A zero z scale also counts as failure, besides a missing panel or child.
    return scale.z != 0.0f;
}

void SubPanelPosition3::SetPanel() {
    eng::UIPanel* panel = TakePanel("SubPanelPosition3");
    if (!panel || !LayoutScalesReady("SubPanelPosition3 on \"" + gameObject()->name + "\"")) return;
    const glm::vec4 c = panel->clipRegion;
    // Unlike ScrollViewPanel, this scales the clip centre as well as its size.
    panel->SetClipRegion(
        {c.x * AdjustGui::xScale, c.y * AdjustGui::yScale, c.z * AdjustGui::xScale, c.w * AdjustGui::yScale});
}
