/*
 * Keeps one object alive across scene loads through a class-level reference.
 */
#include "core/LoadLevelUnDestroy.h"

#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(LoadLevelUnDestroy) {}

void LoadLevelUnDestroy::KeepSingleInstance() {
    // Waking again on the kept object itself does not destroy it.
    if (Instance && Instance.Get() != gameObject()) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = gameObject();
    eng::DontDestroyOnLoad(gameObject());
}

void LoadLevelUnDestroy::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("Instance", &Instance); }
