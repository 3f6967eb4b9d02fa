/*
 * Holds the fixed list of component orders and answers lookups by type name. ApplyExecutionOrder
 * passes a listed type's order to the engine and does nothing for a type without a row.
 */
#include "core/ExecutionOrderTable.h"

#include "engine/scene/ExecutionOrder.h"

namespace {

// Nothing sorts the rows, so a new one must be placed by its order. A name must match the
// registered type name exactly, or its order is silently not applied.
constexpr ExecutionOrderRow kRows[] = {
    {"ArmR", -300, "the crosshair is ready before the mission start reads it"},
    {"GamePlayR", -200, "the mission start equips the mission's weapon before the weapon root picks it up"},
    {"CameraKick", -150,
     "the camera is placed on the player before the weapon root follows it in late update"},
    {"PlayerWeapons", -100, "the weapon root starts with the weapon in hand, after the mission start"},
    {"FPSRigidBodyWalker", -50,
     "the walker reads the HUD's one-shot jump and crouch in its fixed step before the player clears them"},
    {"FPSPlayer", -40, "clears the HUD's one-shot commands after the walker has read them"},
};

}  // namespace

std::span<const ExecutionOrderRow> ExecutionOrderTable() { return kRows; }

std::optional<int> TableOrderOf(std::string_view type) {
    for (const ExecutionOrderRow& row : kRows)
        if (row.type == type) return row.order;
    return std::nullopt;
}

void ApplyExecutionOrder(std::string_view type) {
    if (const auto order = TableOrderOf(type)) eng::ExecutionOrder::Set(type, *order);
}
