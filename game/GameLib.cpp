// The game library's own translation unit: keeps the library non-empty while the subsystems grow.
namespace game_lib_detail {
int LibraryMarker() { return 0; }
}  // namespace game_lib_detail
