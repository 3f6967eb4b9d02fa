#pragma once
// Returns every class-level field of the game core (and the stand-ins it calls) to its
// process-start value, so a test or a restart in place begins like a fresh process.

void ResetCoreStatics();
