#pragma once
// Everything game code needs from the scene layer in one include: objects, components, their
// description, class-level fields, routines, time, random draws, templates and scenes. Start with
// Engine.h's usage note.

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeBuilder.h"
