#pragma once
// Counts of what the scene holds, for leak checks over long runs (a screen visited again holds the
// same figures): objects in memory, routines running and delayed calls waiting.

#include <cstddef>

namespace eng {

/// Scene objects made and not yet freed (a destroyed one is freed at the end of its frame).
size_t LiveGameObjectCount();
/// Routines started and not yet ended or stopped; they end with their host.
size_t RunningRoutineCount();
/// Delayed calls (Invoke, delayed destroys) waiting; they go with their host.
size_t PendingInvokeCount();

}  // namespace eng
