// The SDK's "appConfig.json".
#include "fuzz/FuzzSupport.h"
#include "sdk/SDKConfig.h"

// Hands the raw fuzz bytes to ParseAppConfig as text and ignores the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    ParseAppConfig(fuzzsupport::Text(data, size));
    return 0;
}
