// Bakes the navigation mesh of every scene in the build list that has walkable floors into
// <data>/navmesh/<key>.navtile, where a scene load reads it instead of building it (the key is the hash
// of the scene's walkable geometry and the build settings, so a changed map simply is not found and is
// built at load again). With --check nothing is written: it fails, naming each file, when a baked file
// is missing, differs from a fresh build, or belongs to no scene any more.
//
//   nav_bake --out DATA_DIR [--check]

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Usage() {
    std::fprintf(stderr, "usage: nav_bake --out DATA_DIR [--check]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--out" && i + 1 < argc) {
            dataDir = argv[++i];
        } else {
            return Usage();
        }
    }
    if (dataDir.empty()) return Usage();

    eng::SetLogEnabled(false);
    RegisterGame();
    eng::Engine::Reset();
    eng::SetDataDir(dataDir);
    if (!eng::NavMesh::Install("recast") || !eng::SceneManager::LoadBuildList()) {
        std::fprintf(stderr, "nav_bake: cannot read the build list of \"%s\"\n", dataDir.c_str());
        return 1;
    }
    const fs::path folder = fs::path(dataDir) / "navmesh";
    if (!check) fs::create_directories(folder);
    int problems = 0;
    std::set<std::string> wanted;
    const std::vector<std::string> scenes = eng::SceneManager::BuildList();
    for (const std::string& scene : scenes) {
        if (!eng::SceneManager::LoadScene(scene)) {
            std::fprintf(stderr, "nav_bake: scene \"%s\" does not load\n", scene.c_str());
            ++problems;
            continue;
        }
        if (!eng::NavMesh::HasMesh()) continue;  // no walkable floor: a menu
        const eng::nav::BakedMesh baked = eng::NavMesh::BakeFromScene();
        if (baked.fileName.empty()) {
            std::fprintf(stderr, "nav_bake: scene \"%s\": %s\n", scene.c_str(), baked.error.c_str());
            ++problems;
            continue;
        }
        wanted.insert(baked.fileName);
        const fs::path file = folder / baked.fileName;
        if (check) {
            std::error_code ec;
            if (!fs::exists(file, ec)) {
                std::fprintf(stderr, "nav_bake: %s (scene \"%s\") is missing\n", file.c_str(), scene.c_str());
                ++problems;
            } else if (ReadAll(file) != baked.tile) {
                std::fprintf(stderr, "nav_bake: %s (scene \"%s\") differs from a fresh build\n", file.c_str(),
                             scene.c_str());
                ++problems;
            }
            continue;
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(baked.tile.data()),
                  static_cast<std::streamsize>(baked.tile.size()));
        if (!out) {
            std::fprintf(stderr, "nav_bake: cannot write %s\n", file.c_str());
            ++problems;
        } else {
            std::printf("nav_bake: %s: %s (%d polygons)\n", scene.c_str(), baked.fileName.c_str(),
                        baked.polygons);
        }
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".navtile" || wanted.count(entry.path().filename().string()))
            continue;
        if (check) {
            std::fprintf(stderr, "nav_bake: %s belongs to no scene\n", entry.path().c_str());
            ++problems;
        } else {
            fs::remove(entry.path(), ec);
        }
    }
    eng::Engine::Reset();
    if (problems && check)
        std::fprintf(stderr, "nav_bake: run nav_bake --out %s to bake again\n", dataDir.c_str());
    return problems ? 1 : 0;
}
