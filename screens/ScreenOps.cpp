#include "screens/ScreenOps.h"

bool ScreenOps::Call(const std::string& name, bool arg) {
    const auto it = table().find(name);
    if (it == table().end() || !it->second) return false;
    // A copy: the operation may rebind itself while it runs.
    const Op op = it->second;
    op(arg);
    return true;
}

ScreenOps::Table& ScreenOps::table() {
    static Table ops;
    return ops;
}
