#pragma once
// The core subsystem's registration: its component types with their rows of the execution order table, and
// its class-level fields (restored by eng::Engine::Reset).

/// Safe to call more than once.
void RegisterCore();
