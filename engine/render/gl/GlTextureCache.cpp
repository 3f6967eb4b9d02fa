/*
 * Supplies GL textures from three stores: one white pixel as the fallback, image files by path,
 * and runtime textures by handle index. Init must run first, because the white texture is what
 * Asset and Runtime return when they have nothing to show. Files stay until Free, while Sweep
 * drops runtime entries whose handle is no longer valid. Code that binds a texture here restores
 * the previous binding, so draws in progress keep theirs.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace eng {
namespace {

/// Makes the full mipmap chain of the texture bound to GL_TEXTURE_2D from its base level.
void MakeMipmaps() {
    // Has to precede the generation, which stops at this level: a texture uploaded with its base
    // alone has the limit at 0 and would get no further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

/// Uploads RGBA8 pixels (bottom row first) into `id` (made when 0), with a full mipmap chain or with
/// the base level alone.
GLuint Upload(GLuint id, const uint8_t* rgba, int width, int height, bool mipmaps = true) {
    // Uploads can happen between draws: the texture bound for them is put back.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmaps) {
        MakeMipmaps();
    } else {
        // Limits the texture to the one level it has, so it stays complete even if a bound sampler
        // object asks for a mipmap filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return id;
}

// An empty file gives an empty string, not nullopt, and is turned down later by Decode.
std::optional<std::string> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

}  // namespace

// Failed assets have id 0 and are skipped. The white texture goes too, so Init is needed before
// the next use.
void GlTextureCache::Free() {
    std::vector<GLuint> ids;
    if (white.id) ids.push_back(white.id);
    for (const auto& [path, e] : assets)
        if (e.texture.id) ids.push_back(e.texture.id);
    for (const auto& [slot, e] : runtime) ids.push_back(e.texture.id);
    if (!ids.empty()) glDeleteTextures(static_cast<GLsizei>(ids.size()), ids.data());
    white = {};
    assets.clear();
    runtime.clear();
}

void GlTextureCache::Init() {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white = {Upload(0, pixel, 1, 1), 1, 1};
}

// Makes no GL calls. The outputs count only on success: an oversized image has already set width
// and height when false is returned.
bool GlTextureCache::Decode(const std::string& bytes, std::vector<uint8_t>& rgba, int& width, int& height,
                            std::string& error) {
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the row size of width * 4 below
    // relies on.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unknown image format";
        return false;
    }
    // Checked before the copy is allocated; the decoded pixels have to be freed on this path as
    // well.
    if (width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        error = "size " + std::to_string(width) + " x " + std::to_string(height) + " is above " +
                std::to_string(Texture2D::kMaxSize) + " on a side";
        stbi_image_free(pixels);
        return false;
    }
    // Files list their rows from the top; textures here start at the bottom.
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * static_cast<size_t>(height));
    // With a height of 3, file row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(height - 1 - y) * row,
                    pixels + static_cast<size_t>(y) * row, row);
    stbi_image_free(pixels);
    return true;
}

// Each failure is logged and returns a texture with id 0, which Asset stores and answers with
// white.
GlTexture GlTextureCache::LoadAsset(const std::string& path, bool mipmaps) {
    const auto file = ResourcePath(path);
    if (!file) {
        LogError("render: texture " + path + ": no such file under " + DataDir());
        return {};
    }
    const auto bytes = ReadBytes(*file);
    if (!bytes) {
        LogError("render: texture " + path + ": could not be read");
        return {};
    }
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    std::string error;
    if (!Decode(*bytes, rgba, width, height, error)) {
        LogError("render: texture " + path + ": " + error + " (expected a PNG or JPEG image)");
        return {};
    }
    return {Upload(0, rgba.data(), width, height, mipmaps), width, height};
}

GlTexture GlTextureCache::Asset(const std::string& path, bool mipmaps) {
    auto it = assets.find(path);
    // A failed load is stored as well, so a missing file is not searched for and logged on each
    // draw. A file that turns up later is noticed only after Free.
    if (it == assets.end()) it = assets.emplace(path, AssetEntry{LoadAsset(path, mipmaps), mipmaps}).first;
    AssetEntry& e = it->second;
    if (!e.texture.id) return white;
    // The upgrade goes one way and keeps the GL name: later calls without mipmaps get the same
    // mipmapped texture.
    if (mipmaps && !e.mipmapped) {
        // First drawn flat, now wanted at a distance as well.
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, e.texture.id);
        MakeMipmaps();
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        e.mipmapped = true;
    }
    return e.texture;
}

// Only looks: a path that was never requested is not loaded.
bool GlTextureCache::AssetHasMipmaps(const std::string& path) const {
    const auto it = assets.find(path);
    if (it == assets.end() || !it->second.texture.id) return false;
    // Asks the driver rather than the bookkeeping: a second level exists and may be sampled (so never
    // for a 1 x 1 image).
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, it->second.texture.id);
    GLint maxLevel = 0;
    GLint secondWidth = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &secondWidth);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return maxLevel > 0 && secondWidth > 0;
}

GlTexture GlTextureCache::Runtime(const Texture2D& handle) {
    const std::vector<uint8_t>* pixels = handle.pixels();
    // Comes before the map access, so a handle without pixels leaves no entry behind.
    if (!pixels) return white;
    // Creates a blank entry on first use; its id of 0 fails the test below and leads to the
    // upload.
    RuntimeEntry& e = runtime[handle.index()];
    // The index alone is not enough, because a slot can be reused. A changed revision, say 2 to 3,
    // uploads the pixels again.
    if (e.texture.id && e.handle == handle && e.revision == handle.revision()) return e.texture;
    // A new handle in a reused slot or new pixels: the same GL name takes the new contents.
    e.handle = handle;
    e.revision = handle.revision();
    e.texture = {Upload(e.texture.id, pixels->data(), handle.width(), handle.height()), handle.width(),
                 handle.height()};
    return e.texture;
}

void GlTextureCache::Sweep() {
    for (auto it = runtime.begin(); it != runtime.end();) {
        if (it->second.handle.IsValid()) {
            ++it;
            continue;
        }
        // The GL name is deleted first because it lives in the entry. erase returns the next
        // entry, so only the branch that keeps one advances the iterator.
        glDeleteTextures(1, &it->second.texture.id);
        it = runtime.erase(it);
    }
}

}  // namespace eng
