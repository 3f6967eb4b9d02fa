#pragma once
// Lookups and edits of a screen's widget tree by child name and path, and copies of a hidden row
// template: what screens use to reach the widgets their content lays out.

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace eng {

class UILabel;
class UISprite;

/// The descendant of `root` at `path` ("Detail/Price"), inactive ones included; null when `root` is
/// null or there is none. With `report` a missing node is logged with the root's name and the path,
/// so content that lacks a widget a screen needs is named instead of silently ignored.
GameObject* FindNode(const GameObject* root, std::string_view path, bool report = true);
/// The component T on the node at `path`; null (logged with `report`) when the node or its T is missing.
template <class T>
T* FindNodeComponent(const GameObject* root, std::string_view path, bool report = true);

/// Sets the node's active flag; nothing for a null node.
void SetNodeActive(GameObject* node, bool active);
/// Sets the label's text at `path` under `root` (nothing, logged, when there is no such label).
void SetNodeText(const GameObject* root, std::string_view path, const std::string& text);

/// A copy of the (usually hidden) `templateNode` under the template's parent, named `name`, at the
/// template's local position moved by `offset`, with its rotation and scale, activated. Null for a
/// null template.
GameObject* CloneTemplate(const GameObject* templateNode, const std::string& name, glm::vec2 offset);

// ---- Implementation ----------------------------------------------------------------------------

void ReportMissingComponent(const GameObject* root, std::string_view path, const char* type);

template <class T>
T* FindNodeComponent(const GameObject* root, std::string_view path, bool report) {
    GameObject* node = path.empty() ? const_cast<GameObject*>(root) : FindNode(root, path, report);
    if (!node) return nullptr;
    T* c = node->GetComponent<T>();
    if (!c && report) ReportMissingComponent(root, path, T::ComponentTypeName());
    return c;
}

}  // namespace eng
