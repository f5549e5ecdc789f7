// How the harness finds and taps nodes by name.
#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic_walk.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace halvane::test {
namespace {

using namespace engine;

// Compares from the end of the path. For "Popup/PlayButton" a node PlayButton leaves "Popup",
// which is then tried on every ancestor, so other nodes may lie between the two. The slash in the
// test keeps a name that is merely a suffix, such as Button, from matching.
bool Matches(const Node& node, std::string_view path) {
    if (node.Name() == path) return true;
    if (!path.ends_with("/" + node.Name())) return false;
    path.remove_suffix(node.Name().size() + 1);
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path)) return true;
    }
    return false;
}

void Collect(const std::vector<Node*>& nodes, std::string_view path, std::vector<Node*>& matches) {
    for (Node* node : nodes) {
        if (Matches(*node, path)) matches.push_back(node);
        Collect(node->Children(), path, matches);
    }
}

// Later siblings, which are drawn on top, come first.
std::vector<Node*> FindAll(std::string_view path) {
    std::vector<Node*> matches;
    Collect(Scene::Instance().Roots(), path, matches);
    // Collect lists parents before children and earlier siblings first, so reversing also puts
    // children ahead of their parents.
    std::ranges::reverse(matches);
    return matches;
}

Rect ScreenRectOf(const Node& node) {
    const auto* rect = node.GetInParents<RectTransform>();
    return rect ? rect->ScreenRect() : Rect{};
}

bool IsVisible(const Node& node) {
    if (!node.IsActiveInHierarchy() || node.IsDestroyed()) return false;
    // Without a canvas there is no fading or clipping to consider, so being active is enough.
    if (!node.GetInParents<Canvas>()) return true;
    const InheritedState state = InheritedState::Of(node);
    return state.Alpha > 0 && Overlap(ScreenRectOf(node), state.Clip);
}

bool IsWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || IsWithin(node->Parent(), ancestor));
}

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

void ScrollIntoView(Node& node) {
    auto* view = node.GetInParents<ScrollView>();
    const auto* rect = node.Get<RectTransform>();
    // Scrolls only for nodes inside the content. Other parts of the view do not move with it.
    if (view && rect && view->Content() && IsWithin(&node, &view->Content()->GetNode())) view->Reveal(*rect);
}

// Empty when a press at its centre reaches the node's handlers, or those of a part of it or of the button around it.
std::string WhyUnreachable(const Node& node) {
    const Vector2 center = ScreenRectOf(node).Center();
    const Node* hit = EventSystem::Instance().Raycast(center);
    const Node* target = EventSystem::Instance().PressTarget(center);
    // Either may contain the other: a panel counts as reached through a button at its centre, and
    // a label through the button around it.
    if (target && (IsWithin(target, &node) || IsWithin(&node, target))) return {};
    if (!hit) return fmt::format("nothing takes a press at its centre ({}, {})", center.x, center.y);
    if (IsWithin(hit, &node)) return "it has no pointer handler, or its group is not interactable";
    // Names the node that would handle the press, or the one that was hit when none handles it.
    return fmt::format("\"{}\" would take the press", PathOf(target ? *target : *hit));
}

}  // namespace

Node* EngineHarness::FindShown(std::string_view name) const {
    // Code run since the last frame may have moved or added nodes, and visibility is judged by
    // their rectangles.
    CanvasSystem::Instance().UpdateLayout();
    for (Node* node : FindAll(name)) {
        if (IsVisible(*node)) return node;
    }
    return nullptr;
}

void EngineHarness::Tap(std::string_view name) {
    CanvasSystem::Instance().UpdateLayout();
    const auto nodes = FindAll(name);
    // Holds the failure text for the exception. Each visible candidate that cannot be reached
    // replaces it, so the last one's reason is reported.
    std::string reason = nodes.empty() ? "there is no such node" : "it is not shown";
    for (Node* node : nodes) {
        // Must come before the visibility check, as a node scrolled out of its view is clipped and
        // would be passed over.
        if (node->IsActiveInHierarchy()) ScrollIntoView(*node);
        if (!IsVisible(*node)) continue;
        reason = WhyUnreachable(*node);
        // The first reachable match is clicked and ends the search, so a covered node does not
        // hide another of the same name.
        if (reason.empty()) return Click(ScreenRectOf(*node).Center());
    }
    throw std::runtime_error(fmt::format("Cannot tap \"{}\": {}", name, reason));
}

}  // namespace halvane::test
