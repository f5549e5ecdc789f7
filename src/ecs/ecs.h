// Everything of the entity library that systems and views use. docs/ecs.md is its guide.
#pragma once

#include "ecs/context.h"
#include "ecs/entity_ref.h"
#include "ecs/error.h"
#include "ecs/feature.h"
#include "ecs/listener.h"
#include "ecs/listener_entity.h"
#include "ecs/reactive_system.h"
