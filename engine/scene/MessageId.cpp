/*
 * Gives each distinct name a small integer through one process-wide table. The constructor adds
 * unknown names, while Find only looks them up. Entries are never removed, so an id keeps its
 * meaning.
 */
#include "engine/scene/MessageId.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct NameTable {
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> ids;
    std::vector<std::string> names{std::string()};  // id 0 is the empty name
};

NameTable& Table() {
    static auto* table = new NameTable;  // process lifetime: ids are used until the last object goes
    return *table;
}
}  // namespace

MessageId::MessageId(std::string_view name) {
    NameTable& t = Table();
    if (const auto it = t.ids.find(name); it != t.ids.end()) {
        id = it->second;
        return;
    }
    // Read before the name is appended, so the id equals its index in names: the first one
    // interned gets 1.
    id = static_cast<uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
}

MessageId MessageId::Find(std::string_view name) {
    const NameTable& t = Table();
    MessageId found;
    if (const auto it = t.ids.find(name); it != t.ids.end()) found.id = it->second;
    return found;
}

const std::string& MessageId::name() const { return Table().names[id]; }

}  // namespace eng
