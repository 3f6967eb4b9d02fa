#pragma once
// The weapons' component types (weapons, weapon root, iron sights, shells and effects, model relays,
// the simple player setup) and the execution orders they need, registered once at start.

/// Idempotent.
void RegisterWeaponComponents();
