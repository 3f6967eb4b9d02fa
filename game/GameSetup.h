#pragma once
// The game's one entry for runners and tests: registers every component type the content may
// name, fixes the execution order the game relies on, and resets every class-level field.

/// Idempotent. Also makes eng::Engine::Reset() clear the game's class-level state.
void RegisterGame();

/// Returns every class-level field of the game to its process-start value.
void ResetGameStatics();
