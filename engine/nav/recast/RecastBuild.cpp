#include "engine/nav/recast/RecastBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace eng::nav::recast {

namespace {

/// Heightfields above this many columns are refused: a stray object kilometres away must not make the
/// build eat the phone's memory (2048 x 2048 columns is 400 m square at 0.2 m cells).
constexpr long long kMaxColumns = 2048LL * 2048LL;
constexpr int kMaxVertsPerPoly = 6;
constexpr size_t kCacheEntries = 8;        // the six maps and the test maps of one session
constexpr float kMergeRegionArea = 16.0f;  // m²; regions below this join a neighbour

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

struct Cache {
    std::unordered_map<uint64_t, MeshData> entries;
    std::deque<uint64_t> order;  // oldest first

    void Put(uint64_t key, const MeshData& data) {
        if (entries.count(key)) return;
        if (order.size() >= kCacheEntries) {
            entries.erase(order.front());
            order.pop_front();
        }
        entries.emplace(key, data);
        order.push_back(key);
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

MeshData Failure(std::string error) {
    MeshData data;
    data.error = std::move(error);
    return data;
}

rcConfig MakeConfig(const BuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentMaxSlope;
    c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / c.ch)));
    c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
    c.mergeRegionArea = static_cast<int>(kMergeRegionArea / (c.cs * c.cs));
    c.maxVertsPerPoly = kMaxVertsPerPoly;
    c.detailSampleDist = c.cs * 6.0f;
    c.detailSampleMaxError = c.ch;
    rcVcopy(c.bmin, bmin);
    rcVcopy(c.bmax, bmax);
    // Room above the highest floor, so its clearance is measured against open sky, and a cell round the
    // sides: geometry flat in X or Z (a lone wall) would otherwise make a grid with no columns.
    c.bmax[1] += s.agentHeight;
    c.bmin[0] -= c.cs;
    c.bmin[2] -= c.cs;
    c.bmax[0] += c.cs;
    c.bmax[2] += c.cs;
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

/// Voxelises the triangles and keeps the floors an agent stands on with its clearance, radius and climb.
std::unique_ptr<rcCompactHeightfield, CompactFree> Voxelise(rcContext& ctx, const rcConfig& c,
                                                            const Geometry& geometry, std::string& error) {
    const auto* verts = reinterpret_cast<const float*>(geometry.vertices.data());
    const int nv = static_cast<int>(geometry.vertices.size());
    const int nt = static_cast<int>(geometry.triangleCount());
    const std::vector<int> tris(geometry.indices.begin(), geometry.indices.end());
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        error = "out of memory for the voxel grid";
        return nullptr;
    }
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *solid, c.walkableClimb)) {
        error = "the triangles could not be voxelised";
        return nullptr;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);
    std::unique_ptr<rcCompactHeightfield, CompactFree> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *open) ||
        !rcErodeWalkableArea(&ctx, c.walkableRadius, *open) || !rcBuildDistanceField(&ctx, *open) ||
        !rcBuildRegions(&ctx, *open, 0, c.minRegionArea, c.mergeRegionArea)) {
        error = "the walkable area could not be partitioned";
        return nullptr;
    }
    return open;
}

/// Detour's tile from the polygon meshes; every walkable polygon gets area 0 and flag 1 (walk).
MeshData ToDetour(rcPolyMesh& polys, const rcPolyMeshDetail& detail, const BuildSettings& s,
                  const rcConfig& c) {
    for (int i = 0; i < polys.npolys; ++i) {
        polys.areas[i] = 0;
        polys.flags[i] = 1;
    }
    dtNavMeshCreateParams p{};
    p.verts = polys.verts;
    p.vertCount = polys.nverts;
    p.polys = polys.polys;
    p.polyAreas = polys.areas;
    p.polyFlags = polys.flags;
    p.polyCount = polys.npolys;
    p.nvp = polys.nvp;
    p.detailMeshes = detail.meshes;
    p.detailVerts = detail.verts;
    p.detailVertsCount = detail.nverts;
    p.detailTris = detail.tris;
    p.detailTriCount = detail.ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, polys.bmin);
    rcVcopy(p.bmax, polys.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &bytes, &size))
        return Failure("the mesh has too many vertices or polygons for one tile (" +
                       std::to_string(polys.nverts) + " vertices)");
    MeshData data;
    data.tile = std::make_shared<const std::vector<unsigned char>>(bytes, bytes + size);
    data.polygons = polys.npolys;
    dtFree(bytes);
    return data;
}

MeshData Build(const Geometry& geometry, const BuildSettings& settings) {
    if (std::string problem = GeometryProblem(geometry, settings); !problem.empty()) return Failure(problem);
    float bmin[3], bmax[3];
    rcCalcBounds(reinterpret_cast<const float*>(geometry.vertices.data()),
                 static_cast<int>(geometry.vertices.size()), bmin, bmax);
    const rcConfig c = MakeConfig(settings, bmin, bmax);
    if (static_cast<long long>(c.width) * c.height > kMaxColumns)
        return Failure("the geometry spans " + Number(bmax[0] - bmin[0]) + " x " + Number(bmax[2] - bmin[2]) +
                       " m, more than one mesh covers at a cell size of " + Number(settings.cellSize) + " m");
    rcContext ctx(false);
    std::string error;
    auto open = Voxelise(ctx, c, geometry, error);
    if (!open) return Failure(error);
    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!contours || !polys || !detail ||
        !rcBuildContours(&ctx, *open, c.maxSimplificationError, c.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *open, c.detailSampleDist, c.detailSampleMaxError, *detail))
        return Failure("the walkable area could not be turned into polygons");
    if (polys->npolys == 0)
        return Failure("no floor is wide and high enough for an agent of radius " +
                       Number(settings.agentRadius) + " m and height " + Number(settings.agentHeight) + " m");
    return ToDetour(*polys, *detail, settings, c);
}

std::string KeyName(uint64_t key) {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx.navtile", static_cast<unsigned long long>(key));
    return text;
}

/// Why Detour would refuse `tile` as a single-tile mesh, or an empty string.
std::string TileProblem(const std::vector<unsigned char>& tile) {
    if (tile.size() < sizeof(dtMeshHeader)) return "it is shorter than a tile header";
    dtMeshHeader header;
    std::memcpy(&header, tile.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC) return "it is not a navigation tile";
    if (header.version != DT_NAVMESH_VERSION) return "it was made for another tile version";
    // Detour trusts the header's counts and reads that far: the bytes must hold exactly what they say.
    const int counts[] = {header.vertCount,       header.polyCount,       header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,     header.offMeshConCount};
    for (int count : counts)
        if (count < 0 || count > (1 << 20)) return "its header counts are out of range";
    const auto align = [](size_t n) { return (n + 3) & ~static_cast<size_t>(3); };
    const auto n = [](int count) { return static_cast<size_t>(count); };
    const size_t expected =
        align(sizeof(dtMeshHeader)) + align(sizeof(float) * 3 * n(header.vertCount)) +
        align(sizeof(dtPoly) * n(header.polyCount)) + align(sizeof(dtLink) * n(header.maxLinkCount)) +
        align(sizeof(dtPolyDetail) * n(header.detailMeshCount)) +
        align(sizeof(float) * 3 * n(header.detailVertCount)) + align(4 * n(header.detailTriCount)) +
        align(sizeof(dtBVNode) * n(header.bvNodeCount)) +
        align(sizeof(dtOffMeshConnection) * n(header.offMeshConCount));
    if (expected != tile.size())
        return "it holds " + std::to_string(tile.size()) + " bytes where its header asks for " +
               std::to_string(expected);
    // A trial init reads the whole layout; the mesh does not own the bytes.
    dtNavMesh* trial = dtAllocNavMesh();
    if (!trial) return "out of memory to check it";
    auto* bytes = const_cast<unsigned char*>(tile.data());
    const bool ok = dtStatusSucceed(trial->init(bytes, static_cast<int>(tile.size()), 0));
    dtFreeNavMesh(trial);
    return ok ? std::string() : "Detour refuses its layout";
}

/// The baked tile of `key` in the data folder: absent when there is none; a bad one is logged.
MeshData ReadBaked(uint64_t key) {
    const std::string path = DataDir() + "/navmesh/" + KeyName(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (const std::string problem = TileProblem(bytes); !problem.empty()) {
        LogWarning("navigation: baked mesh \"" + path + "\" is not used: " + problem +
                   "; building the mesh instead");
        return {};
    }
    dtMeshHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    MeshData data;
    data.polygons = header.polyCount;
    data.tile = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    data.baked = true;
    return data;
}

}  // namespace

MeshData BuildMeshData(const Geometry& geometry, const BuildSettings& settings) {
    if (std::string problem = GeometryProblem(geometry, settings); !problem.empty()) return Failure(problem);
    const uint64_t key = GeometryHash(geometry, settings);
    Cache& cache = TheCache();
    if (auto found = cache.entries.find(key); found != cache.entries.end()) {
        MeshData hit = found->second;
        hit.fromCache = true;
        return hit;
    }
    MeshData built = ReadBaked(key);
    if (!built.tile) built = Build(geometry, settings);
    if (built.tile) cache.Put(key, built);
    return built;
}

std::string BakedFileName(const Geometry& geometry, const BuildSettings& settings) {
    return KeyName(GeometryHash(geometry, settings));
}

MeshData BuildFresh(const Geometry& geometry, const BuildSettings& settings) {
    return Build(geometry, settings);
}

void ClearMeshCache() {
    TheCache().entries.clear();
    TheCache().order.clear();
}

}  // namespace eng::nav::recast
