#pragma once
// Loading of packaged content by resource name from the data folder ("Weapons" -> data/Weapons.xml).

#include <optional>
#include <string>

namespace eng {

/// Sets the folder that holds the packaged content (data/). Defaults to the source tree's data/.
void SetDataDir(const std::string& dir);
const std::string& DataDir();

/// Full path of a resource: tries the name as given, then with ".xml", ".json" and ".txt".
/// Absent when no such file exists. Names with ".." or an absolute path are refused.
std::optional<std::string> ResourcePath(const std::string& name);

/// Whole text of a resource; absent (with a log line naming the resource) when it cannot be read.
std::optional<std::string> LoadTextResource(const std::string& name);

}  // namespace eng
