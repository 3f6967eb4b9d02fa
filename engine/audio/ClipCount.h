#pragma once
// The count of sound clips in memory, for leak checks over long runs.

#include <cstddef>

namespace eng {

/// Clips in memory: the loaded files the clip cache keeps (one per file, until an engine reset) and
/// the generated clips something still holds.
size_t LiveAudioClipCount();

}  // namespace eng
