/*
 * Keeps one process-wide list of enabled images, which OnEnable extends and OnDisable shortens.
 * Visible first drops the entries whose Ref gives null, then builds and sorts a separate list.
 */
#include "engine/render/ScreenImage.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace eng {

ENG_DESCRIBE(ScreenImage) { d.Field("color", &ScreenImage::color); }

namespace {
std::vector<Ref<ScreenImage>>& Registry() {
    static std::vector<Ref<ScreenImage>> enabled;
    return enabled;
}
}  // namespace

std::vector<ScreenImage*> ScreenImage::Visible() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<ScreenImage>& i) { return !i.Get(); });
    std::vector<ScreenImage*> out;
    for (const Ref<ScreenImage>& i : registry) out.push_back(i.Get());
    // Only the copy is sorted, so the registry keeps its enable order, which the stable sort
    // preserves for equal z.
    std::stable_sort(out.begin(), out.end(), [](const ScreenImage* a, const ScreenImage* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return out;
}

void ScreenImage::OnEnable() { Registry().push_back(this); }

void ScreenImage::OnDisable() { std::erase(Registry(), Ref<ScreenImage>(this)); }

}  // namespace eng
