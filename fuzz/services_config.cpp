// The phone services' settings (data/services.json).
#include <string>

#include "engine/services/ServicesConfig.h"
#include "fuzz/FuzzSupport.h"

// Copies the fuzz bytes into a string for the settings parser and drops both its result and error
// text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    std::string error;
    eng::ParseServicesConfig(std::string(fuzzsupport::Text(data, size)), "fuzz.json", error);
    return 0;
}
