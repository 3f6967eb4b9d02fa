#include "engine/nav/RegisterNav.h"

#include "engine/nav/NavMeshAgent.h"

namespace eng {

void RegisterNav() { RegisterComponent<NavMeshAgent>(); }

}  // namespace eng
