#pragma once
// GlTextureCache: GL textures for packaged images (PNG/JPG under the data folder, decoded by stb_image,
// loaded once per path) and for the game's run-time Texture2D handles (uploaded when their pixels
// change, freed once their handle is destroyed).

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace eng {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

/// Textures have rows from the bottom up (texture coordinate (0, 0) is the bottom-left pixel, as in
/// Texture2D and the atlases) and mipmaps, except images asked for without: the widget path samples
/// only the base level, and a large atlas's chain would cost a third more memory for nothing.
/// Main thread, with the renderer's context current.
class GlTextureCache {
public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// Creates the 1 x 1 white texture that stands in for a missing one.
    void Init();
    /// The image at `path` (under the data folder). A file that is missing or cannot be decoded is
    /// reported once, naming it and the reason, and gives the white texture from then on. Without
    /// `mipmaps` only the base level is made; the chain is added once the image is asked for with them.
    GlTexture Asset(const std::string& path, bool mipmaps = true);
    /// Whether the loaded image at `path` has its mipmap chain (false when not loaded).
    bool AssetHasMipmaps(const std::string& path) const;
    /// The pixels of a live handle, uploaded again when its revision changed; white for an invalid one.
    GlTexture Runtime(const Texture2D& handle);
    GlTexture White() const { return white; }

    /// Frees the textures of handles destroyed since the last call.
    void Sweep();
    /// Deletes every texture (while the context is current; destructors make no GL calls).
    void Free();

    int assetCount() const { return static_cast<int>(assets.size()); }
    int runtimeCount() const { return static_cast<int>(runtime.size()); }

    /// Decodes an image file's bytes to RGBA8, bottom row first. False with `error` (the decoder's reason).
    static bool Decode(const std::string& bytes, std::vector<uint8_t>& rgba, int& width, int& height,
                       std::string& error);

private:
    struct RuntimeEntry {
        Texture2D handle;
        uint32_t revision = 0;
        GlTexture texture;
    };

    struct AssetEntry {
        GlTexture texture;  // id 0: failed, reported
        bool mipmapped = false;
    };

    GlTexture LoadAsset(const std::string& path, bool mipmaps);

    GlTexture white;
    std::map<std::string, AssetEntry, std::less<>> assets;
    std::unordered_map<uint32_t, RuntimeEntry> runtime;  // by Texture2D::index()
};

}  // namespace eng
