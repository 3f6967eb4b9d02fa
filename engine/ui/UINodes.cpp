/*
 * Finds widgets under a root by path, edits them and copies row templates. A null root or a
 * missing node yields null or does nothing, so callers can pass one function's result to the next.
 */
#include "engine/ui/UINodes.h"

#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"

namespace eng {

GameObject* FindNode(const GameObject* root, std::string_view path, bool report) {
    if (!root) return nullptr;
    if (Transform* t = root->transform()->Find(path)) return t->gameObject();
    if (report) LogError("\"" + root->name + "\": no child \"" + std::string(path) + "\"");
    return nullptr;
}

void ReportMissingComponent(const GameObject* root, std::string_view path, const char* type) {
    LogError("\"" + (root ? root->name : std::string("?")) + "/" + std::string(path) + "\": no " + type);
}

void SetNodeActive(GameObject* node, bool active) {
    if (node) node->SetActive(active);
}

void SetNodeText(const GameObject* root, std::string_view path, const std::string& text) {
    // An empty path means `root` itself, so a label can also be set directly on the root.
    if (UILabel* label = FindNodeComponent<UILabel>(root, path)) label->text = text;
}

GameObject* CloneTemplate(const GameObject* templateNode, const std::string& name, glm::vec2 offset) {
    if (!templateNode) return nullptr;
    const Transform* source = templateNode->transform();
    // The copy shares the template's parent, so the template's local position, rotation and scale
    // mean the same for it.
    GameObject* copy = Instantiate(templateNode, source->parent());
    copy->name = name;
    Transform* t = copy->transform();
    t->localPosition = source->localPosition + glm::vec3(offset, 0.0f);
    t->localRotation = source->localRotation;
    t->localScale = source->localScale;
    // Comes last, so whatever runs on activation finds the name and placement already set.
    copy->SetActive(true);
    return copy;
}

}  // namespace eng
