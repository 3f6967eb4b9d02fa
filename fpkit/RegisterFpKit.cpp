#include "fpkit/RegisterFpKit.h"

#include "engine/scene/Scene.h"
#include "fpkit/MuzzleFlash.h"

void RegisterFpKit() { eng::RegisterComponent<MuzzleFlash>(); }
