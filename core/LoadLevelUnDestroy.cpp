#include "core/LoadLevelUnDestroy.h"

ENG_DESCRIBE(LoadLevelUnDestroy) {}

void LoadLevelUnDestroy::KeepSingleInstance() {
    if (Instance && Instance.Get() != gameObject()) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = gameObject();
    eng::DontDestroyOnLoad(gameObject());
}
