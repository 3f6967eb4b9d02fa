#pragma once
// The missions subsystem's registration: the mode managers and the test target, with their class-level
// fields.

/// Safe to call more than once.
void RegisterMissions();
