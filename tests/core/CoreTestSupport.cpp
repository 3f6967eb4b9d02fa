#include "CoreTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "core/CoreStatics.h"
#include "engine/resources/Resources.h"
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
    ResetCoreStatics();
}

void CoreTest::TearDown() {
    ResetCoreStatics();
    eng::Store().Close();
}

void CoreTest::Restart() { ResetCoreStatics(); }

}  // namespace coretest
