#pragma once
// The services area's one registration entry: it has no component types; it makes every engine
// reset return the installed services to their first-start state. Installing them is the runner's
// job (Services.h says how).

namespace eng {

/// Safe to call more than once.
void RegisterServices();

}  // namespace eng
