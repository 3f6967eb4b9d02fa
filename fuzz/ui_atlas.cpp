// The UI atlas description (data/ui/*.json).
#include <string>

#include "engine/ui/UIAtlas.h"
#include "fuzz/FuzzSupport.h"

// Copies the fuzz bytes into a string for the atlas parser; the parse result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    eng::UIAtlas::Parse(std::string(fuzzsupport::Text(data, size)), "fuzz.json");
    return 0;
}
