#pragma once
// Small pieces the menu-scene screens share: the menu sound bank, the profile, the pressed button of a
// click, a number read from the end of a button name, and the rewarded video for coins.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"

class PlayerR;
class GameSoundResR;
class WeaponR;

namespace hub {

/// The component `T` of the node at `path` under `root`, held weakly (null when absent).
template <class T>
eng::Ref<T> Node(eng::GameObject* root, const std::string& path) {
    return eng::Ref<T>(eng::FindNodeComponent<T>(root, path));
}
/// The node at `path` under `root`, held weakly.
inline eng::Ref<eng::GameObject> Object(eng::GameObject* root, const std::string& path) {
    return eng::Ref<eng::GameObject>(eng::FindNode(root, path));
}
/// Shows or hides a screen part that may be missing from the content.
inline void Show(const eng::Ref<eng::GameObject>& o, bool b) {
    if (eng::GameObject* g = o.Get()) g->SetActive(b);
}
inline void SetText(const eng::Ref<eng::UILabel>& l, const std::string& text) {
    if (eng::UILabel* label = l.Get()) label->text = text;
}
/// The catalogue's weapon at `index`, or null.
WeaponR* Weapon(int index);

/// The menu scene's sound bank, or null.
GameSoundResR* MenuSounds();
/// The menu click (nothing without a bank).
void MenuClick();
/// The profile (made on first use).
PlayerR& Player();
/// The object of a click: the one the binding passes, else the toolkit's current button's, else null.
eng::GameObject* PressedObject(eng::GameObject* passed);
/// The whole decimal number that `name` holds after `prefix` ("WeaponW12" after "WeaponW": 12); absent
/// when the name does not start with the prefix or the rest is not a whole decimal number.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix);
/// A whole decimal number (an optional minus sign and digits, nothing else); absent otherwise.
std::optional<int> ParseWhole(std::string_view text);

/// Places a promotion icon of the SDK on the child "Canvas" of `owner` at a design position (1280 x 720,
/// origin at the screen centre) and scale, showing another promoted game every 5 s. Nothing without
/// that child.
void PlacePromotionIcon(eng::GameObject* owner, float x, float y, float scale);
/// Enables the canvas on the child "Canvas" of `owner` exactly while `panelAlpha` is at least 1, so a
/// promotion icon shows only on a fully visible panel.
void ShowCanvasWithPanel(eng::GameObject* owner, float panelAlpha);

/// Where the game runs, as the free-coins test button asks: true only in the development editor.
/// The desktop game and the runners answer "device", so that button is an ordinary click there.
bool RunsInDevelopmentEditor();

}  // namespace hub

namespace hub {

/// The selected level of the mode's manager for the four modes with a level choice (zombie, hostage,
/// bomb, level); null for the others.
int* SelectedLevelOf(int mode);
/// The reached level of the mode on a map (0-based index); 1 for modes without stored progress.
int ReachedLevel(int mode, int mapIndex);

}  // namespace hub
