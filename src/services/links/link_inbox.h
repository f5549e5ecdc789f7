// Where deep links and push messages enter the app.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "contexts/fwd.h"
#include "ecs/feature.h"

namespace halvane {

class MainThreadDispatcher;

// Made on the main thread; a copy may be called from any. What arrives becomes an App component on the main thread,
// in place of an older one that nobody has consumed.
class LinkInbox {
public:
    explicit LinkInbox(AppContext& app);

    // A text that is no link is logged and ignored.
    void OnDynamicLink(const std::string& url) const;
    void OnToken(const std::string& token) const;
    void OnMessage(const std::map<std::string, std::string>& data) const;

private:
    AppContext* _app;
    std::shared_ptr<MainThreadDispatcher> _dispatcher;
};

// Each subscribes an inbox to the analytics suite once the game is ready for what arrives.
void AddInitFirebaseDynamicLinksSystem(ecs::Feature& feature, Contexts& contexts);
void AddInitFirebaseMessagingSystem(ecs::Feature& feature, Contexts& contexts);

}  // namespace halvane
