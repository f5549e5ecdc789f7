// A level provider that lacks only the game's own steps. It removes a level's entities, and after a win or a loss plays
// the effects and opens the popup "<game> LevelCompletePopup" or "<game> LevelFailPopup".
#pragma once

#include <functional>
#include <string>

#include "contexts/contexts.h"
#include "engine/tween/tween.h"
#include "meta/level/level_provider.h"

namespace halvane {

class AbstractDefaultLevelProvider : public ILevelProvider, public Trackable {
public:
    explicit AbstractDefaultLevelProvider(Contexts& contexts);

    void CleanUp() override;
    // An entity that goes with the level.
    virtual GameEntity& CreateGameEntity();

    void OnLevelStart(int level) override;
    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;

protected:
    // Each acts after its configured delay, unless a level starts first. A win replaces the popup of a loss, whether
    // that is open or still to come.
    virtual void PlayLevelCompleteParticles();
    virtual void OpenDefaultCompletePopup(std::string popup);
    virtual void OpenDefaultFailPopup(std::string popup);

    // The popup is chosen when the time is up.
    void OpenCompletePopupAfter(float seconds, std::function<std::string()> choosePopup);

    Contexts& _contexts;

private:
    void CancelLevelEnd();
    void CloseFailPopup();

    ecs::Group<GameEntity> _levelEntities;
    engine::TweenSlot _levelEndTween;
    engine::TweenSlot _delayedParticles;
    ecs::EntityRef<GameEntity> _failPopup;
};

}  // namespace halvane
