/*
 * Fits canvas images laid out for a fixed design size to the real screen. Awake first computes the
 * two shared factors, then sends each tagged image's rectangle through GetRect, ScaledRect and
 * SetRect. The result overwrites the layout values, so running it twice on the same images would
 * scale them twice.
 */
#include "screens/AdjustGui.h"

#include <algorithm>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

ENG_DESCRIBE(AdjustGui) {}
ENG_DESCRIBE(AdjustMinMap) { d.Field("rect", &AdjustMinMap::rect); }

void AdjustGui::Awake() {
    xScale = static_cast<float>(eng::Screen::width()) / kDesignWidth;
    yScale = static_cast<float>(eng::Screen::height()) / kDesignHeight;
    for (eng::GameObject* object : eng::GameObject::FindGameObjectsWithTag("GUI")) {
        const eng::Image* image = object->GetComponent<eng::Image>();
        eng::UIRect* rt = image ? image->rectTransform() : nullptr;
        if (!rt) continue;
        ChangeRect::SetRect(*rt, ScaledRect(object->name, ChangeRect::GetRect(*rt)));
    }
}

glm::vec4 AdjustGui::ScaledRect(const std::string& name, glm::vec4 rect) {
    // Only the height changes its factor; the position stretches on both axes. On a 1600 x 1080
    // screen (factors 2 and 2.25) a 64 x 64 image becomes 128 x 128, while a 100 x 40 one becomes
    // 200 x 90.
    const bool keepProportions = name.starts_with("Arm") || rect.z == rect.w;
    glm::vec4 out;
    out.w = rect.w * (keepProportions ? xScale : yScale);
    out.x = rect.x * xScale;
    out.y = rect.y * yScale;
    out.z = rect.z * xScale;
    out.z = std::max(out.z, 1.0f);
    out.w = std::max(out.w, 1.0f);
    return out;
}

void AdjustGui::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("xScale", &xScale, 0.0f);
    f.Field("yScale", &yScale, 0.0f);
}

void ChangeRect::SetRect(eng::UIRect& rectTransform, glm::vec4 rect) {
    rectTransform.SetOffsets({rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w});
}

glm::vec4 ChangeRect::GetRect(const eng::UIRect& rectTransform) {
    const glm::vec2 lo = rectTransform.offsetMin();
    const glm::vec2 hi = rectTransform.offsetMax();
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void AdjustMinMap::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("minMap", &minMap); }
