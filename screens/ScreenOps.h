#pragma once
// The screens' operations by "Class.Operation" name, as the button router and the top bar reach them.
// Each screen binds its operations when the screens register; a binding calls the screen's
// class-level instance and does nothing while that instance is absent, and a name nobody bound is
// skipped, so a route whose screen is not in the game or the scene runs its other steps only.

#include <functional>
#include <map>
#include <string>

class ScreenOps {
public:
    /// The argument is the show flag of show operations; other operations ignore it.
    using Op = std::function<void(bool)>;
    using Table = std::map<std::string, Op>;

    static void Bind(const std::string& name, Op op) { table()[name] = std::move(op); }
    /// Runs the operation; false when nothing is bound under `name`.
    static bool Call(const std::string& name, bool arg = true);
    /// Every binding (tests swap it for spies and put it back).
    static Table& table();
};
