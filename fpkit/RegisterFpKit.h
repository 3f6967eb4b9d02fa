#pragma once
// The first-person kit's component types (the pieces the player's weapons and the enemies share: the
// muzzle flash, the pooled instantiate, the tracer line and the visual projectile), registered once at
// start so content can name them, with the pools' scene-change hook and their class-level fields.

/// Idempotent.
void RegisterFpKit();
