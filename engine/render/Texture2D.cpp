/*
 * Keeps run-time pictures in one table of slots and hands out slot and generation pairs as
 * handles. Create takes a freed slot or adds one, and every access goes through Lookup, which
 * turns a stale handle into null. Pixel writes change only the bytes in memory; Apply moves the
 * revision that tells a reader to fetch them again. Nothing here locks the table.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace eng {
namespace {

struct Entry {
    uint32_t generation = 1;
    bool alive = false;
    int width = 0;
    int height = 0;
    uint32_t revision = 0;
    std::vector<uint8_t> rgba;
};

struct Table {
    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

/// Frees one live entry; its generation moves on so old handles stay invalid (0 is never issued).
void Release(uint32_t index) {
    Table& t = TheTable();
    Entry& e = t.entries[index];
    e.alive = false;
    e.rgba = {};
    // A handle {slot 0, gen 1} stops matching here because the entry moves to generation 2; the
    // next texture in that slot is {0, 2}.
    if (++e.generation == 0) e.generation = 1;
    t.freeSlots.push_back(index);
    --t.live;
}

void DestroyAll() {
    Table& t = TheTable();
    for (uint32_t i = 0; i < t.entries.size(); ++i)
        if (t.entries[i].alive) Release(i);
}

// Registers DestroyAll during static initialisation; the comma expression only gives the constant
// a value. A reset keeps the slots and their generations, so handles from before it stay invalid.
const bool kResetHooked = (Engine::OnReset(DestroyAll), true);

Entry* Lookup(uint32_t slot, uint32_t gen) {
    Table& t = TheTable();
    if (gen == 0 || slot >= t.entries.size()) return nullptr;
    Entry& e = t.entries[slot];
    // A free slot already carries the generation of its next handle, so the alive flag is checked
    // as well. The pointer holds only until Create grows the table.
    return e.alive && e.generation == gen ? &e : nullptr;
}

uint8_t ToByte(float c) {
    // NaN would pass through clamp, and infinities also become 0 here. For finite input, 0.5 gives
    // 127.5, which rounds to 128.
    if (!std::isfinite(c)) return 0;
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

void Write(Entry& e, int x, int y, const glm::vec4& color) {
    // No bounds check here: callers keep x and y inside. In a texture 4 wide, pixel (1, 2) starts
    // at byte (2 * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(e.width) + static_cast<size_t>(x)) * 4;
    for (int c = 0; c < 4; ++c) e.rgba[at + static_cast<size_t>(c)] = ToByte(color[c]);
}

}  // namespace

Texture2D Texture2D::Create(int width, int height, const glm::vec4& fill) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        LogError("Texture2D::Create: size " + std::to_string(width) + " x " + std::to_string(height) +
                 " (expected 1 to " + std::to_string(kMaxSize) + " on each side)");
        return {};
    }
    Table& t = TheTable();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    // Taken only after emplace_back, which may move the entries.
    Entry& e = t.entries[index];
    e.alive = true;
    e.width = width;
    e.height = height;
    // Starts at 1 because 0 is the answer for an invalid handle. A reused slot starts at 1 again,
    // so a cache must compare the generation too.
    e.revision = 1;
    e.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    ++t.live;
    Texture2D handle;
    handle.slot = index;
    handle.gen = e.generation;
    handle.Fill(fill);
    return handle;
}

void Texture2D::Destroy(Texture2D texture) {
    // The lookup keeps a second Destroy from listing the slot as free twice, which would let two
    // textures share it.
    if (Lookup(texture.slot, texture.gen)) Release(texture.slot);
}

int Texture2D::LiveCount() { return TheTable().live; }

bool Texture2D::IsValid() const { return Lookup(slot, gen) != nullptr; }

int Texture2D::width() const {
    const Entry* e = Lookup(slot, gen);
    return e ? e->width : 0;
}

int Texture2D::height() const {
    const Entry* e = Lookup(slot, gen);
    return e ? e->height : 0;
}

void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    Entry* e = Lookup(slot, gen);
    if (!e || x < 0 || y < 0 || x >= e->width || y >= e->height) return;
    Write(*e, x, y, color);
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    const Entry* e = Lookup(slot, gen);
    if (!e || x < 0 || y < 0 || x >= e->width || y >= e->height) return glm::vec4(0.0f);
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(e->width) + static_cast<size_t>(x)) * 4;
    glm::vec4 c;
    for (int i = 0; i < 4; ++i) c[i] = e->rgba[at + static_cast<size_t>(i)] / 255.0f;
    return c;
}

void Texture2D::Fill(const glm::vec4& color) {
    Entry* e = Lookup(slot, gen);
    if (!e) return;
    for (int y = 0; y < e->height; ++y)
        for (int x = 0; x < e->width; ++x) Write(*e, x, y, color);
}

void Texture2D::Apply() {
    if (Entry* e = Lookup(slot, gen)) ++e->revision;
}

uint32_t Texture2D::revision() const {
    const Entry* e = Lookup(slot, gen);
    return e ? e->revision : 0;
}

const std::vector<uint8_t>* Texture2D::pixels() const {
    const Entry* e = Lookup(slot, gen);
    // Points into the table, so it must not be kept across a Create, which may move the entry.
    return e ? &e->rgba : nullptr;
}

}  // namespace eng
