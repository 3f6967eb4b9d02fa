#include "CoreTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "core/CoreStatics.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"

namespace coretest {

TempDataDir::TempDataDir() {
    static std::atomic<int> counter{0};
    dir = std::filesystem::temp_directory_path() /
          ("core_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    eng::SetDataDir(dir.string());
}

TempDataDir::~TempDataDir() {
    eng::SetDataDir(GAME_DATA_DIR);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void TempDataDir::Write(const std::string& file, const std::string& text) const {
    std::ofstream(dir / file, std::ios::binary) << text;
}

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
