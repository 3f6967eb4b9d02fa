// The game server's answer to the device login: the envelope parse and the handling that may change
// the profile only on a complete, valid success.
#include <string>

#include "core/GameManagerInterface.h"
#include "engine/scene/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    fuzzsupport::Game();
    const std::string answer(fuzzsupport::Text(data, size));
    GameManagerInterface::getRMD(answer);
    GameManagerInterface::loginByDevNoRet(answer);
    eng::Engine::Reset();
    return 0;
}
