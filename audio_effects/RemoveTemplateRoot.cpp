/*
 * Detaches the listed children, skipping any that are gone, before destroying the root; an empty
 * list leaves the root alone.
 */
#include "audio_effects/RemoveTemplateRoot.h"

ENG_DESCRIBE(RemoveTemplateRoot) { d.Field("children", &RemoveTemplateRoot::children); }

void RemoveTemplateRoot::Awake() {
    if (children.empty()) return;
    for (const eng::Ref<eng::GameObject>& child : children)
        if (eng::GameObject* object = child.Get()) object->transform()->SetParent(nullptr, true);
    eng::Destroy(gameObject());
}
