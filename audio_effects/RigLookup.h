#pragma once
// Finding the player rig from scenery: through the main camera's kick component, which names the
// player object and the weapon root. Scenery may come into a scene before the rig, so callers look
// again when they act, and each says once when there is no rig to find.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class CameraKick;
class PlayerWeapons;

namespace riglookup {

/// The main camera's kick component; null, with a log line naming `who` when `log`, without one.
const CameraKick* Kick(const eng::GameObject& who, bool log);
/// The player object; null without a rig, logged once per `logged` flag (none: silently).
eng::GameObject* FindPlayerObject(const char* who, bool* logged);
/// The weapon object of `number` in the rig's weapon order; null (with a log line when `log`) when
/// the rig has none.
eng::GameObject* FindWeapon(const eng::GameObject& pickup, int number, bool log);
/// The weapon root above a weapon object, or null.
PlayerWeapons* RootOf(const eng::GameObject& weapon);
/// A pickup's one-shot sound at `at` (volume 0.75, whatever the sound switch); nothing without a clip.
void PlayPickupSound(const eng::AudioClipPtr& clip, const eng::Transform* at);

}  // namespace riglookup
