// Sound files as the audio layer reads them.
#include <span>
#include <string>

#include "engine/audio/WavReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    std::string error;
    eng::WavReader::Parse(std::span<const uint8_t>(data, size), error);
    return 0;
}
