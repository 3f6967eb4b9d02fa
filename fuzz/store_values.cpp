// The stored profile read back: the input is records "key\n" type-letter value "\n" (i int, f float,
// anything else text) written into the store; then the game's start-up reads the profile, the
// catalogues' stored state, the maps and modes and the view settings from it.
#include <string>
#include <string_view>

#include "core/GameR.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    fuzzsupport::Game();
    std::string_view rest = fuzzsupport::Text(data, size);
    eng::KeyValueStore& store = eng::Store();
    while (!rest.empty()) {
        const size_t keyEnd = rest.find('\n');
        if (keyEnd == std::string_view::npos) break;
        const std::string key(rest.substr(0, keyEnd));
        rest.remove_prefix(keyEnd + 1);
        const size_t valueEnd = std::min(rest.find('\n'), rest.size());
        const std::string_view record = rest.substr(0, valueEnd);
        rest.remove_prefix(std::min(valueEnd + 1, rest.size()));
        if (record.empty()) continue;
        const std::string value(record.substr(1));
        if (record[0] == 'i')
            store.SetInt(key, static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10)));
        else if (record[0] == 'f')
            store.SetFloat(key, std::strtof(value.c_str(), nullptr));
        else
            store.SetString(key, value);
    }
    GameR::Bootstrap();
    eng::Engine::Reset();
    store.DeleteAll();
    return 0;
}
