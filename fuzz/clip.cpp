// Transform clips (data/anim/*.json).
#include "engine/anim/AnimationClip.h"
#include "fuzz/FuzzSupport.h"

// Hands the raw fuzz bytes to the clip parser under a fixed name, ignoring the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    eng::AnimationClip::Parse(fuzzsupport::Text(data, size), "fuzz.json");
    return 0;
}
