// A panel for testers, opened and closed with F1: numbers to edit and actions to run, in labelled groups.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace halvane::engine {

class ImGuiLayer;

struct DebugNumber {
    std::string Name;
    int Least = 0, Most = 0;  // what is entered is clamped to these
    std::function<int()> Get;
    std::function<void(int)> Set;
};

struct DebugAction {
    std::string Name;
    std::function<void()> Run;
};

struct DebugCategory {
    std::string Label;
    std::vector<DebugNumber> Numbers{};
    std::vector<DebugAction> Actions{};
};

// While open it covers the screen and takes the pointer; the game runs on behind it. It loads nothing until then.
class DebugPanel final : public Behaviour {
public:
    // Closed, on a root node of its own.
    static DebugPanel& Create();

    DebugPanel();
    ~DebugPanel() override;

    void AddCategory(DebugCategory category) { _categories.push_back(std::move(category)); }
    const std::vector<DebugCategory>& Categories() const { return _categories; }

    bool IsOpen() const;
    bool IsLoaded() const { return _layer != nullptr; }

    void Show();
    void Hide();
    // Hides it and frees its font and widgets. The options stay, for the next Show.
    void Unload();
    void Close() { UnloadOnClose ? Unload() : Hide(); }

    bool UnloadOnClose = false;

private:
    void Update() override;
    // Returns what the tester asked for in this frame, if anything.
    std::function<void()> LayOut();

    std::vector<DebugCategory> _categories;
    Node* _blocker = nullptr;  // active while the panel is open
    std::unique_ptr<ImGuiLayer> _layer;
};

}  // namespace halvane::engine
