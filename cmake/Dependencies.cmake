# Third-party libraries, all from Debian packages (see .ci/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Recast/Detour ships no CMake config: find its headers and its three libraries (mesh building,
# queries, crowd) by name.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(Recast::Recast INTERFACE IMPORTED)
set_target_properties(Recast::Recast PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "${DETOUR_CROWD_LIBRARY};${DETOUR_LIBRARY};${RECAST_LIBRARY}")
