// The weapon and prop catalogues ("Weapons.xml", "props.xml"), read from a data folder of the
// target's own. The first byte picks the catalogue.
#include <string>

#include "core/PropManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/scene/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    fuzzsupport::Game();
    if (size == 0) return 0;
    const bool weapons = (data[0] & 1) == 0;
    fuzzsupport::WriteDataFile(weapons ? "Weapons.xml" : "props.xml", fuzzsupport::Text(data + 1, size - 1));
    if (weapons)
        WeaponManagerR manager;
    else
        PropManagerR manager;
    eng::Engine::Reset();
    return 0;
}
