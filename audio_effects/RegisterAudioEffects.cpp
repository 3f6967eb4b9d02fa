/*
 * Makes the component types of this subsystem known to the engine in one call. The types go in
 * first, in several groups, and then three of the sound classes have their class-level fields
 * registered under a name. The function returns nothing, so a caller gets no result to check.
 */
#include "audio_effects/RegisterAudioEffects.h"

#include "audio_effects/AmmoPickup.h"
#include "audio_effects/AutoRotateObject.h"
#include "audio_effects/BBFull.h"
#include "audio_effects/DestroyEffect.h"
#include "audio_effects/DragRigidbody.h"
#include "audio_effects/EdgeClimbTrigger.h"
#include "audio_effects/EffectAdapte.h"
#include "audio_effects/EffectSound.h"
#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/ExplosiveObject.h"
#include "audio_effects/FadeOutDecals.h"
#include "audio_effects/FanRotate1.h"
#include "audio_effects/FanRotate2.h"
#include "audio_effects/FanRotate3.h"
#include "audio_effects/GameSoundManager.h"
#include "audio_effects/GameSoundManagerPlay.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "audio_effects/HealthPickup.h"
#include "audio_effects/KeepPos.h"
#include "audio_effects/Ladder.h"
#include "audio_effects/MaterialMotion.h"
#include "audio_effects/MineExplosion.h"
#include "audio_effects/MonsterTrigger.h"
#include "audio_effects/Move.h"
#include "audio_effects/MovingElevator.h"
#include "audio_effects/MovingPlatform.h"
#include "audio_effects/RemoveTemplateRoot.h"
#include "audio_effects/Rotate.h"
#include "audio_effects/ShiftUV.h"
#include "audio_effects/WaterSimple.h"
#include "audio_effects/WaterZone.h"
#include "audio_effects/WeaponPickup.h"
#include "audio_effects/WeaponSoundController.h"
#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"

void RegisterAudioEffects() {
    // The types are template arguments, so a new component needs both its header included above
    // and an entry in one of these lists; including the header alone registers nothing.
    RegisterComponentTypes<GameSoundResR, GameSoundResPlayR, EffectsManagerR, DestroyEffect,
                           MovingPlatform>();
    // The last two types need their namespace qualifiers. The two namespaces are spelled
    // differently, MaterialMotion and MaterialMontion, and each must match its declaration or the
    // call does not compile.
    RegisterComponentTypes<MovingElevator, FanRotate1, FanRotate2, FanRotate3, Rotate, Move, KeepPos,
                           AutoRotateObject, RemoveTemplateRoot, MaterialMotion::MaterialMotion,
                           MaterialMontion::ShiftUV>();
    // Each weapon's sound controller is a separate type and needs its own entry, as listing one
    // does not bring in the others.
    RegisterComponentTypes<GameSoundManager, GameSoundManagerPlay, EffectSound, AK47SoundController1,
                           An94SoundController, AnacondaSoundController, As50gSoundController,
                           Balrog1SoundController, SfgunSoundController, M249SoundController,
                           M4SoundController, Hk23SoundController, QbarrelSoundController, Mg3SoundController,
                           M60gSoundController, Spas12ex2SoundController, Awp1BLTSoundController,
                           Trg42SoundController, KnifeSoundController>();
    RegisterComponentTypes<MineExplosion, ExplosiveObject, InstantDeathCollider, ElevatorCrushCollider,
                           BreakableObject>();
    RegisterComponentTypes<EffectAdapte, BBFull, FadeOutDecals, WaterZone, WaterSimple, Ladder,
                           EdgeClimbTrigger, EdgeClimbTriggerActivate>();
    RegisterComponentTypes<HealthPickup, AmmoPickup, WeaponPickup, MonsterTrigger, MonsterItemTrap,
                           DragRigidbody>();
    // These three types are also in the component lists above; this second step concerns fields
    // that belong to the class and not to one instance. The name is a plain string, so the
    // compiler does not check it against the type, and renaming a class means changing both.
    eng::RegisterClassFields<GameSoundResR>("GameSoundResR");
    eng::RegisterClassFields<GameSoundResPlayR>("GameSoundResPlayR");
    eng::RegisterClassFields<M249SoundController>("M249SoundController");
}
