#pragma once
// The player subsystem's registration (body, view and weapons): its component types with their rows of the
// execution order table, and its class-level fields.

/// Safe to call more than once.
void RegisterPlayer();
