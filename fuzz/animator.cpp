// Animator controllers (data/anim/*.controller.json).
#include "engine/anim/AnimatorController.h"
#include "fuzz/FuzzSupport.h"

// Hands the raw fuzz bytes to the controller parser as text; the parse result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    eng::AnimatorController::Parse(fuzzsupport::Text(data, size), "fuzz.controller.json");
    return 0;
}
