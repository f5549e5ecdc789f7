// The names of the contexts and their entities, for headers that only pass them along.
#pragma once

namespace halvane {

class Contexts;

class AppContext;
class AudioContext;
class ConfigContext;
class GameContext;
class GameStateContext;
class InputContext;

class AppEntity;
class AudioEntity;
class ConfigEntity;
class GameEntity;
class GameStateEntity;
class InputEntity;

}  // namespace halvane
