#pragma once
// A parsed scene or template file: its JSON and the name errors give it ("scenes/map1.json").
// Kept whole so template fields and async loads can build from it later.

#include <nlohmann/json.hpp>
#include <string>

namespace eng {

struct SceneDocument {
    std::string fileName;
    nlohmann::json json;
};

}  // namespace eng
