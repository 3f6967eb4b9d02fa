/*
 * Keeps one table from type name to order and tells the World after every change, so that live
 * components get re-sorted.
 */
#include "engine/scene/ExecutionOrder.h"

#include <map>
#include <string>

#include "engine/scene/World.h"

namespace eng {
namespace {
// The transparent comparator lets Of look up a string_view without building a string.
std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, int, std::less<>> table;
    return table;
}
}  // namespace

void ExecutionOrder::Set(std::string_view typeName, int order) {
    Table()[std::string(typeName)] = order;
    World::Get().ExecutionOrderChanged();
}

// Notifies once after all rows are in; a repeated name keeps its last order.
void ExecutionOrder::SetTable(std::initializer_list<std::pair<std::string_view, int>> entries) {
    for (const auto& [name, order] : entries) Table()[std::string(name)] = order;
    World::Get().ExecutionOrderChanged();
}

int ExecutionOrder::Of(std::string_view typeName) {
    const auto& table = Table();
    const auto it = table.find(typeName);
    return it == table.end() ? 0 : it->second;
}

void ExecutionOrder::Clear() {
    Table().clear();
    World::Get().ExecutionOrderChanged();
}

}  // namespace eng
