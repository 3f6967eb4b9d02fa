#pragma once
// Registration of the navigation component types, so that scene content can name them before any code
// has added one. The runner calls it once at start with the other engine areas' lists.

namespace eng {

void RegisterNav();

}  // namespace eng
