/*
 * Holds the component type descriptions for the whole process: a vector owns them and a sorted map
 * finds them by name. Add stores a type before indexing it, so one whose name is taken stays alive
 * and usable through the returned pointer, while Find keeps giving the first.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/log/Log.h"
#include "engine/scene/ComponentType.h"

namespace eng {
namespace {
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> owned;
    // std::less<> lets Find search with a string_view without building a std::string.
    std::map<std::string, ComponentType*, std::less<>> byName;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // process lifetime: live components point at their types
    return *registry;
}
}  // namespace

ComponentType* ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    Registry& r = TheRegistry();
    // Taken before the move below, which leaves `type` null.
    ComponentType* stored = type.get();
    r.owned.push_back(std::move(type));
    // emplace leaves an existing entry as it is, which is how the first type keeps the name.
    if (!r.byName.emplace(stored->name(), stored).second)
        LogError("ComponentRegistry: two component types are named \"" + stored->name() +
                 "\"; content names the first one");
    return stored;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const Registry& r = TheRegistry();
    const auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : TheRegistry().byName) names.push_back(name);
    return names;
}

}  // namespace eng
