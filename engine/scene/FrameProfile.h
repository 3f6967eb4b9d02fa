#pragma once
// Where a frame's CPU time goes, for the benchmarks: while profiling is on, the world times every
// component hook and books it under its type's category (navigation agents, animators, enemy AI ...),
// and the physics step under Physics. Off by default: then it costs one flag test per hook call.

#include <array>
#include <cstdint>
#include <string_view>

namespace eng {

class ComponentType;

namespace profile {

enum class Category : uint8_t { Rest = 0, AI, Navigation, Physics, Animation, Count };
inline constexpr size_t kCategoryCount = static_cast<size_t>(Category::Count);
const char* CategoryName(Category category);

bool Enabled();
void SetEnabled(bool on);
/// Books the hooks of the registered component type `typeName` under `category`; false when no such
/// type is registered.
bool SetTypeCategory(std::string_view typeName, Category category);
Category CategoryOf(const ComponentType& type);
void Add(Category category, double seconds);
/// Seconds booked per category since the last Clear().
std::array<double, kCategoryCount> Totals();
void Clear();

}  // namespace profile
}  // namespace eng
