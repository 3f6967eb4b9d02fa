#pragma once
#include <string>
// The game's one entry for runners and tests: calls every engine area's and subsystem's
// registration module (component types, their execution order, class-level fields).

/// Idempotent. After it, eng::Engine::Reset() also returns every class-level field of the game to
/// its start value.
void RegisterGame();

/// Installs the engine's services for a run: input, the Bullet physics world and the renderer
/// named (the headless runner uses "null"). False, with a log line, when one cannot be made.
bool InstallPlatform(const std::string& rendererName);
