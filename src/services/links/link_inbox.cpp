/*
 * Carries links, tokens and messages from the analytics suite's callbacks to the main thread,
 * where they become App components. Each handler only queues a closure, and the component is
 * written when the dispatcher runs it. The two systems subscribe when GameReady is added, handing
 * over copies of an inbox.
 */
#include "services/links/link_inbox.h"

#include "contexts/contexts.h"
#include "sdk/analytics_suite/analytics_suite.h"
#include "services/links/deep_link.h"
#include "util/logging/logger.h"
#include "util/main_thread_dispatcher.h"
#include "util/uri.h"

namespace halvane {
namespace {

constexpr Logger kInboxLogger("DynamicLinks");

}  // namespace

// The dispatcher component must exist before an inbox is made. Copies of the inbox share the
// dispatcher.
LinkInbox::LinkInbox(AppContext& app) : _app(&app), _dispatcher(app.mainThreadDispatcher().Value) {}

void LinkInbox::OnDynamicLink(const std::string& url) const {
    // Captures the context pointer and a copy of the text, not the inbox, so the closure stays
    // valid after the inbox and the caller's string are gone. The App context itself must still be
    // alive when it runs.
    _dispatcher->Queue([app = _app, url] {
        if (auto link = Uri::Parse(url)) {
            app->ReplaceDynamicLink(std::make_shared<const DeepLink>(std::move(*link)));
        } else {
            // Encoded because the text comes from outside and could hold characters that would
            // garble the log.
            kInboxLogger.Warn("Ignoring the malformed link \"{}\"", PercentEncode(url));
        }
    });
}

void LinkInbox::OnToken(const std::string& token) const {
    _dispatcher->Queue([app = _app, token] { app->ReplaceFirebaseMessagingToken(token); });
}

void LinkInbox::OnMessage(const std::map<std::string, std::string>& data) const {
    _dispatcher->Queue([app = _app, data] { app->ReplaceFirebaseMessagingMessage(data); });
}

void AddInitFirebaseDynamicLinksSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddReactive("InitFirebaseDynamicLinksSystem", contexts.app, AppMatcher::GameReady().Added(), [&contexts] {
        sdk::IAnalyticsSuite::Instance().SubscribeToLinks(
            std::bind_front(&LinkInbox::OnDynamicLink, LinkInbox(contexts.app)));
    });
}

void AddInitFirebaseMessagingSystem(ecs::Feature& feature, Contexts& contexts) {
    feature.AddReactive("InitFirebaseMessagingSystem", contexts.app, AppMatcher::GameReady().Added(), [&contexts] {
        const LinkInbox inbox(contexts.app);
        sdk::IAnalyticsSuite& suite = sdk::IAnalyticsSuite::Instance();
        suite.SubscribeToTokens(std::bind_front(&LinkInbox::OnToken, inbox));
        suite.SubscribeToMessages(std::bind_front(&LinkInbox::OnMessage, inbox));
        // Comes after both subscriptions, so that a token produced by switching registration on
        // finds its handler in place.
        suite.SetTokenRegistrationOnInitEnabled(true);
    });
}

}  // namespace halvane
