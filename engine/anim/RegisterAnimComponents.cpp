#include "engine/anim/RegisterAnimComponents.h"

#include "engine/anim/Animation.h"

namespace eng {

void RegisterAnimComponents() { RegisterComponent<Animation>(); }

}  // namespace eng
