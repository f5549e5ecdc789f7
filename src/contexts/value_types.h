// The types that the component tables name. Nearly every file reads this one, so whatever a component only points to
// is merely declared.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/recording/input_data.h"
#include "contexts/fwd.h"
#include "ecs/entity_ref.h"
#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "meta/currency/flying_particle_type.h"
#include "meta/level/level_meta_data.h"
#include "meta/skins/skin_unlock_type.h"
#include "services/haptics/haptic_feedback.h"
#include "services/privacy/gdpr_status.h"
#include "services/privacy/tracking_authorization.h"
#include "services/reachability/reachability.h"
#include "ui/go_back/go_back_action_list.h"
#include "ui/modal/modal_category.h"
#include "ui/modal/modal_state.h"
#include "util/object_pool.h"

namespace halvane::engine {
// These stay incomplete here, so a component may hold a pointer, a reference or a shared_ptr to
// one, but a file that reads a member, takes the size or deletes through a raw pointer must
// include the definition.
struct AudioClip;
class AsyncOperation;
class AudioSource;
class Camera;
class EventSystem;
class Json;
class Node;
}  // namespace halvane::engine

namespace halvane::belvex {
class IBelvexConfig;
class IBelvexSkinsConfig;
}  // namespace halvane::belvex

namespace halvane {

// Each name must be declared in the namespace that defines it. Declared elsewhere, it would be a
// second, unrelated type, and pointers to the two would not convert.
struct DeepLink;
struct IAppConfig;
struct ICurrencyConfig;
struct IGameConfig;
struct ILevelConfig;
struct ILightingConfig;
struct IPhysicsConfig;
class IRemoteConfig;
struct ISceneConfig;
struct IServiceConfig;
struct ISkinConfig;
struct ISkinsConfig;
class IThemeConfig;

// A unique_ptr with the default deleter needs the full type wherever it is destroyed, while a
// shared_ptr settles its deletion where it first takes the object.
class BeatCounter;
class IGame;
class ILevelProvider;
class IView;
class LevelDynamicLinkProcessor;
class Localization;
class MainThreadDispatcher;
class PatternCounter;
class SkinData;

using AudioClipPtr = std::shared_ptr<const engine::AudioClip>;
using GameEntityRefs = std::vector<ecs::EntityRef<GameEntity>>;

}  // namespace halvane
