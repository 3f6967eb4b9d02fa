#include "engine/anim/RegisterAnim.h"

#include "engine/anim/Animation.h"

namespace eng {

void RegisterAnim() { RegisterComponent<Animation>(); }

}  // namespace eng
