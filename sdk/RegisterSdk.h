#pragma once
// The SDK facade's registration: its component type and its class-level fields.

/// Safe to call more than once.
void RegisterSdk();
