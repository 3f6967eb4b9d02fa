#include "audio_effects/GameSoundResR.h"

#include "engine/scene/ClassFields.h"

ENG_DESCRIBE(GameSoundResR) {}

void GameSoundResR::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("gameSoundRes", &gameSoundRes); }
