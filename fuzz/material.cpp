// Materials (data/materials/*.json).
#include "engine/render/Material.h"

#include "fuzz/FuzzSupport.h"

// Hands the raw fuzz bytes to the material parser as text, ignoring the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    eng::Material::Parse(fuzzsupport::Text(data, size), "fuzz.json");
    return 0;
}
