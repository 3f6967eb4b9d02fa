#pragma once
// The game's one execution order table: every order between game component types that the game
// relies on, with the reason. Lower runs first within each pass; types not listed run at 0, in
// creation order. Each registration module enters the rows of the types it registers.

#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/ComponentType.h"
#include "engine/scene/TypeBuilder.h"

struct ExecutionOrderRow {
    std::string_view type;
    int order;
    std::string_view why;
};

/// Every row, lowest order first.
std::span<const ExecutionOrderRow> ExecutionOrderTable();

/// The table's order of `type`; absent when it has no row.
std::optional<int> TableOrderOf(std::string_view type);

/// Enters the table's row for `type` in the engine's execution order, when there is one.
void ApplyExecutionOrder(std::string_view type);

/// Registers each component type with the content loader and enters its row of the table.
template <class... T>
void RegisterComponentTypes() {
    (ApplyExecutionOrder(eng::RegisterComponent<T>().name()), ...);
}
