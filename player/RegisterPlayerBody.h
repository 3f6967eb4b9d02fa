#pragma once
// The player body's component types (health, walker, view, bob, touch controls, crosshair, texts,
// fades, footsteps) and the execution order they rely on; called once by the game's registration.

/// Idempotent. Also makes eng::Engine::Reset() clear the class-level fields of these types.
void RegisterPlayerBodyComponents();
