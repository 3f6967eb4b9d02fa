#pragma once
#include <string>
// The game's one entry for runners and tests: registers every component type the content may
// name, fixes the execution order the game relies on, and resets every class-level field.

/// Idempotent. Also makes eng::Engine::Reset() clear the game's class-level state.
void RegisterGame();

/// Installs the engine's services for a run: input, the Bullet physics world and the renderer
/// named (the headless runner uses "null"). False, with a log line, when one cannot be made.
bool InstallPlatform(const std::string& rendererName);

/// Returns every class-level field of the game to its process-start value.
void ResetGameStatics();
