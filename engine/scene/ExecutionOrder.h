#pragma once
// The per-type execution order table: within every pass (Awake/OnEnable of a batch, Start,
// FixedUpdate, Update, LateUpdate, OnGUI) lower orders run first; default 0; ties in creation order.

#include <initializer_list>
#include <string_view>
#include <utility>

namespace eng {

/// The game keeps its whole table in one place (core/ExecutionOrderTable.cpp); each registration
/// module enters the rows of the types it registers, e.g. ExecutionOrder::Set("ArmR", -300).
/// Entries survive Engine::Reset (they are configuration, not state). Changing an entry re-sorts the
/// live components at the next safe point.
class ExecutionOrder {
public:
    static void Set(std::string_view typeName, int order);
    static void SetTable(std::initializer_list<std::pair<std::string_view, int>> entries);
    /// The order of a type name; 0 when the table has no entry.
    static int Of(std::string_view typeName);
    static void Clear();
};

}  // namespace eng
