#pragma once
// The screens subsystem's registration: its component types, its class-level fields and the widget toolkit's
// click routing.

/// Safe to call more than once.
void RegisterScreens();
