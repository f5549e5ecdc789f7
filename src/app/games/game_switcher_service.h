// Asks for another hosted game, and carries values over to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contexts/fwd.h"
#include "engine/core/service.h"

namespace halvane {

struct IGameSwitcherParameter {
    virtual ~IGameSwitcherParameter() = default;
};

struct GameSwitcherStartLevelParameter final : IGameSwitcherParameter {
    explicit GameSwitcherStartLevelParameter(int level) : Level(level) {}

    int Level;  // counted from 1
};

class GameSwitcherService : public Service<GameSwitcherService> {
public:
    using Parameters = std::vector<std::shared_ptr<const IGameSwitcherParameter>>;

    explicit GameSwitcherService(Contexts& contexts) : _contexts(contexts) {}

    // The switch happens at the end of the pass. The new game can read the parameters in its initialize step and its
    // first execute step.
    void SwitchGame(std::string name, Parameters parameters = {});
    void ClearParameters() { _parameters.clear(); }

    template <class T>
    std::shared_ptr<const T> GetParameter() const {
        const auto matches = GetParameters<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    template <class T>
    std::vector<std::shared_ptr<const T>> GetParameters() const {
        std::vector<std::shared_ptr<const T>> matches;
        for (const auto& parameter : _parameters) {
            if (auto match = std::dynamic_pointer_cast<const T>(parameter)) matches.push_back(std::move(match));
        }
        return matches;
    }

private:
    Contexts& _contexts;
    Parameters _parameters;
};

}  // namespace halvane
