#pragma once
// Registration of the render component types, so that scene content can name them before any code has
// added one. The runner calls it once at start with the other subsystems' lists.

namespace eng {

void RegisterRender();

}  // namespace eng
