/*
 * Books seconds into one static set of totals per category, with a table indexed by component type
 * number telling which category a type belongs to. Callers test Enabled themselves before timing;
 * Add books regardless.
 */
#include "engine/scene/FrameProfile.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"

namespace eng::profile {
namespace {

struct State {
    bool enabled = false;
    std::vector<Category> byType;  // by ComponentType::index()
    std::array<double, kCategoryCount> totals{};
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

const char* CategoryName(Category category) {
    switch (category) {
        case Category::AI:
            return "ai";
        case Category::Navigation:
            return "navigation";
        case Category::Physics:
            return "physics";
        case Category::Animation:
            return "animation";
        default:
            return "rest";
    }
}

bool Enabled() { return TheState().enabled; }
void SetEnabled(bool on) { TheState().enabled = on; }

// The type must be registered first, because the lookup by name supplies the index.
bool SetTypeCategory(std::string_view typeName, Category category) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return false;
    std::vector<Category>& byType = TheState().byType;
    // Grows only as far as needed: index 7 in a table of 3 makes 8 entries, the gap filled with
    // Rest.
    if (byType.size() <= type->index()) byType.resize(type->index() + 1, Category::Rest);
    byType[type->index()] = category;
    return true;
}

// A type beyond the table's end was never assigned, so it counts as Rest.
Category CategoryOf(const ComponentType& type) {
    const std::vector<Category>& byType = TheState().byType;
    return type.index() < byType.size() ? byType[type.index()] : Category::Rest;
}

// The category indexes the array unchecked, so it must be below Count.
void Add(Category category, double seconds) { TheState().totals[static_cast<size_t>(category)] += seconds; }
std::array<double, kCategoryCount> Totals() { return TheState().totals; }
void Clear() { TheState().totals = {}; }

}  // namespace eng::profile
