// Acting on deep links and push messages. A processor names the keys that it needs; the first one that finds them all
// consumes the link or message. A feature adds its processor's system to the App's DynamicLinkSystems or
// NotificationSystems.
#pragma once

#include <string>
#include <vector>

#include "contexts/contexts.h"
#include "util/uri.h"

namespace halvane {

// Lives for one link or message.
class KeyedProcessor {
public:
    virtual ~KeyedProcessor() = default;

    virtual std::vector<std::string> RequiredKeys() const = 0;
    virtual void Execute(Contexts& contexts) = 0;

    QueryParameters Data;  // the values of the required keys

protected:
    // Fills Data, unless a required key is missing.
    bool Take(const QueryParameters& values);
};

class AbstractDynamicLinkProcessor : public KeyedProcessor {
public:
    void Process(Contexts& contexts);
};

class AbstractNotificationDataProcessor : public KeyedProcessor {
public:
    void Process(Contexts& contexts);
};

// A member of either list that acts on the keys of its processor.
class KeyedSystem {
public:
    virtual ~KeyedSystem() = default;
    virtual std::vector<std::string> RequiredKeys() const = 0;
};

template <class Processor>
class ProcessorSystem : public ecs::ReactiveSystem<AppEntity>, public KeyedSystem {
public:
    std::vector<std::string> RequiredKeys() const override {
        const Processor processor;
        return static_cast<const KeyedProcessor&>(processor).RequiredKeys();
    }

protected:
    ProcessorSystem(Contexts& contexts, const ecs::Matcher<AppEntity>& source)
        : ReactiveSystem(contexts.app, source.Added()), _contexts(contexts) {}

private:
    void React(const ecs::EntityList<AppEntity>&) override { Processor().Process(_contexts); }

    Contexts& _contexts;
};

template <std::derived_from<AbstractDynamicLinkProcessor> Processor>
class DynamicLinkProcessorSystem final : public ProcessorSystem<Processor> {
public:
    explicit DynamicLinkProcessorSystem(Contexts& contexts)
        : ProcessorSystem<Processor>(contexts, AppMatcher::DynamicLink()) {}
};

template <std::derived_from<AbstractNotificationDataProcessor> Processor>
class NotificationDataProcessorSystem final : public ProcessorSystem<Processor> {
public:
    explicit NotificationDataProcessorSystem(Contexts& contexts)
        : ProcessorSystem<Processor>(contexts, AppMatcher::FirebaseMessagingMessage()) {}
};

}  // namespace halvane
