// Scripted input (--script files).
#include <string>

#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

// Parses the fuzz bytes as an input script; the result and error text are both dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    std::string error;
    eng::InputScript::Parse(fuzzsupport::Text(data, size), "fuzz.txt", error);
    return 0;
}
