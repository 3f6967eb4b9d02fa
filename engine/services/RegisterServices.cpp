/*
 * Ties the installed services to the engine's reset by registering one callback, once per process.
 */
#include "engine/services/RegisterServices.h"

#include "engine/scene/Engine.h"
#include "engine/services/Services.h"

namespace eng {

void RegisterServices() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::OnReset([] { Services::ResetAll(); });
}

}  // namespace eng
