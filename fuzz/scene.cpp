// Scene and template documents as the content loader reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    eng::SceneLoader::Parse(fuzzsupport::Text(data, size), "fuzz.json");
    return 0;
}
