#pragma once
// Interned method and message names: the string is hashed once, then names compare as integers.
// Every name a component type declares is interned at registration; callers may intern their own.

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class MessageId {
public:
    /// The empty id: names nothing.
    MessageId() = default;
    /// Interns `name` (case-sensitive) and names it.
    explicit MessageId(std::string_view name);

    /// The id of a name already interned, or the empty id. Never interns: a name nobody declared has
    /// no receiver anywhere, so lookups for it can stop early.
    static MessageId Find(std::string_view name);

    uint32_t value() const { return id; }
    const std::string& name() const;
    bool empty() const { return id == 0; }
    explicit operator bool() const { return id != 0; }
    auto operator<=>(const MessageId&) const = default;

private:
    uint32_t id = 0;
};

}  // namespace eng
