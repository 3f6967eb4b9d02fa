#pragma once
// How the desktop tests prepare the game they start: a returning player, and a data folder whose
// stand-in ads never fill. The phone services' dialogs and full-screen ads take the mouse, so screens
// photographed or clicked through must not lie under them.

#include <filesystem>

namespace desktoptest {

/// A player who accepted the terms and settled the privacy question on an earlier run: `home` is the
/// XDG_DATA_HOME the game gets, `storeFile` its --store.
void ReturningPlayer(const std::filesystem::path& home, const std::filesystem::path& storeFile);

/// The game's data folder copied as links under `dir`, except its services settings, whose ads never
/// fill (an interstitial's load takes real time, so whether one covers a screen would depend on the
/// machine's speed). Made once; returns the folder to pass as --data.
std::filesystem::path QuietAdsData(const std::filesystem::path& dir);

}  // namespace desktoptest
