#include "CoreTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "app/GameSetup.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace coretest {

std::string Catalogue(const std::string& root, const std::vector<std::string>& items) {
    std::string out = "<" + root + ">\n";
    for (const auto& item : items) out += item + "\n";
    return out + "</" + root + ">\n";
}

void CoreTest::SetUp() {
    // The data folder is left alone: a fixture's TempDataDir member has already pointed it at
    // its own folder, and restores the packaged one when it goes.
    eng::Store().Close();
    RegisterGame();
    eng::Engine::Reset();
}

void CoreTest::TearDown() {
    eng::Engine::Reset();
    eng::Store().Close();
}

void CoreTest::Restart() { eng::Engine::Reset(); }

}  // namespace coretest
