// Must not compile: a condition made inside the co_await that owns what it reads. Built by the
// routine_rejects_owning_temporary_* tests with WAIT set to WaitUntil or WaitWhile.
#include <memory>

#include "engine/scene/Routine.h"

eng::Routine Waits(std::shared_ptr<bool> flag) { co_await eng::WAIT([flag] { return *flag; }); }
