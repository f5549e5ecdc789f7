// A unit of behaviour, run by a feature in four steps.
#pragma once

#include <string>
#include <vector>

namespace halvane::ecs {

class Entity;
class Feature;

class System {
public:
    // Without a name, a system goes by that of its class.
    explicit System(std::string name = {}) : _systemName(std::move(name)) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    std::string Name() const;

    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}

    // An inactive reactive system collects nothing, and has forgotten what it had collected.
    virtual void ActivateReactiveSystems() {}
    virtual void DeactivateReactiveSystems() {}

protected:
    // For a system whose execute step does nothing while the list is empty: a feature then skips the call. The list
    // must live as long as the system.
    void SkipExecuteWhileEmpty(const std::vector<Entity*>& list) { _skipExecuteWhileEmpty = &list; }

private:
    friend class Feature;

    bool MaySkipExecute() const { return _skipExecuteWhileEmpty && _skipExecuteWhileEmpty->empty(); }

    const std::vector<Entity*>* _skipExecuteWhileEmpty = nullptr;
    std::string _systemName;
    std::vector<Feature*> _hosts;  // once for each place that it has in a feature
};

}  // namespace halvane::ecs
