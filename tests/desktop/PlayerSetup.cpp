/*
 * Writes the files a game process reads at start, so both functions must run before the game is
 * launched.
 */
#include "PlayerSetup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "sdk/AdMgr.h"

namespace fs = std::filesystem;

namespace desktoptest {

void ReturningPlayer(const fs::path& home, const fs::path& storeFile) {
    fs::create_directories(home / "strikesquad");
    std::ofstream(home / "strikesquad" / "consent.json") << R"({"termsAccepted": true, "sections": {}})";
    eng::KeyValueStore& store = eng::Store();
    // The test process reaches one store through eng::Store(), so it is closed before switching to
    // this file.
    store.Close();
    EXPECT_TRUE(store.Open(storeFile.string()));
    store.SetInt(AdMgr::SureEU, 1);
    EXPECT_TRUE(store.Save());
    store.Close();
}

fs::path QuietAdsData(const fs::path& dir) {
    // Repeated calls reuse the folder; linking again would throw on the names already there.
    if (fs::exists(dir)) return dir;
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(GAME_DATA_DIR))
        if (entry.path().filename() != "services.json")
            fs::create_symlink(entry.path(), dir / entry.path().filename());
    std::ifstream in(fs::path(GAME_DATA_DIR) / "services.json");
    nlohmann::json services = nlohmann::json::parse(in);
    services["ads"]["defaultUnit"]["outcome"] = "never";
    // Leaves no per-unit entry with an outcome of its own.
    services["ads"]["units"] = nlohmann::json::object();
    std::ofstream(dir / "services.json") << services.dump(2);
    return dir;
}

}  // namespace desktoptest
