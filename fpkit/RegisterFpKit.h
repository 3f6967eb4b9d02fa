#pragma once
// The first-person kit's component types (the pieces the player's weapons and the missions share:
// the muzzle flash), registered once at start so content can name them.

/// Idempotent.
void RegisterFpKit();
