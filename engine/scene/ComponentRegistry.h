#pragma once
// The registry of component types by name: what the content loader looks "type" names up in.
// Types enter it when registered explicitly (see TypeBuilder.h) or when code first adds one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ComponentType;

class ComponentRegistry {
public:
    /// Registers T once (runs T::Describe) and returns its description. Idempotent and cheap after the
    /// first call. Defined in TypeBuilder.h.
    template <class T>
    static const ComponentType& Register();

    /// The description registered under `name`, or null.
    static const ComponentType* Find(std::string_view name);
    /// Every registered type name, sorted (for error hints and tools).
    static std::vector<std::string> Names();

    /// Stores a new description and returns it. A second type under a taken name is an error
    /// (logged); the first keeps the name. Used by Register<T>.
    static ComponentType* Add(std::unique_ptr<ComponentType> type);
};

namespace detail {
/// Per-type slot for T's description (one per program: inline template static).
template <class T>
const ComponentType*& TypeSlot() {
    static const ComponentType* slot = nullptr;
    return slot;
}
}  // namespace detail

}  // namespace eng
