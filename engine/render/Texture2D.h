#pragma once
// Texture2D: a handle to a picture made at run time (the flash and fade images fill one with a
// colour). Creation and destruction are explicit and counted, so a test can prove nothing leaks.

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

/// A small copyable handle; the pixels live in the engine's texture table until Destroy. A handle
/// that was never created, or whose texture was destroyed, is invalid: its queries return defaults
/// (size 0, transparent black) and its writes do nothing. Main thread only.
class Texture2D {
public:
    Texture2D() = default;

    /// A `width` x `height` texture (each 1..kMaxSize) filled with `fill`. An invalid handle, with a
    /// log line, for any other size.
    static Texture2D Create(int width, int height, const glm::vec4& fill = glm::vec4(0.0f));
    /// Frees the texture; every copy of the handle becomes invalid. Invalid handles are ignored.
    static void Destroy(Texture2D texture);
    /// Textures created and not yet destroyed (an engine reset destroys them all).
    static int LiveCount();

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const Texture2D&) const = default;

    int width() const;
    int height() const;
    /// Colour components 0..1, stored as 8 bits each; (x, y) from the bottom-left pixel. Writes
    /// outside the texture are ignored; reads outside give transparent black.
    void SetPixel(int x, int y, const glm::vec4& color);
    glm::vec4 GetPixel(int x, int y) const;
    /// Every pixel to `color`.
    void Fill(const glm::vec4& color);
    /// Marks the pixels written since the last Apply as ready for the GPU (a renderer uploads a texture
    /// again when its revision has changed).
    void Apply();
    uint32_t revision() const;
    /// RGBA8 rows from the bottom row up; null for an invalid handle.
    const std::vector<uint8_t>* pixels() const;

    /// Identity for renderers' caches: slot and generation of the table entry.
    uint32_t index() const { return slot; }
    uint32_t generation() const { return gen; }

    static constexpr int kMaxSize = 4096;

private:
    uint32_t slot = 0;
    uint32_t gen = 0;  // 0: never created
};

}  // namespace eng
