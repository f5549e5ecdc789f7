// What the builder returns: a piece of a template that can be adjusted in a chain and then kept as a pointer.
//
//     view.Coin = ui.Image("Coin").Named("Reward").Size(96).At(align::kTopRight, {-48, -48});
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout.h"

namespace halvane {

namespace align = engine::align;
using engine::Insets;

// A part of any kind.
class AnyPart {
public:
    explicit AnyPart(engine::Node& node) : _node(&node) {}

    engine::Node& GetNode() const { return *_node; }
    engine::RectTransform& GetRect() const { return engine::RectTransform::Of(*_node); }
    // These two are added on first use.
    engine::LayoutElement& Layout() const { return Ensure<engine::LayoutElement>(); }
    engine::CanvasGroup& Group() const { return Ensure<engine::CanvasGroup>(); }

    // Puts one more behaviour on the part's node.
    template <class Behaviour, class... Arguments>
    Behaviour& Add(Arguments&&... arguments) const {
        return _node->Add<Behaviour>(std::forward<Arguments>(arguments)...);
    }

protected:
    void SetExtent(int axis, float extent) const;
    void Pin(Vector2 anchor, Vector2 offset) const;
    void Stretch(Insets insets) const;
    void SetTint(Color color) const;
    void SetFontSize(float size) const;
    void SetAlignment(Vector2 alignment) const;

private:
    template <class Behaviour>
    Behaviour& Ensure() const {
        Behaviour* const behaviour = _node->Get<Behaviour>();
        return behaviour ? *behaviour : _node->Add<Behaviour>();
    }

    void LeaveLayout() const;
    void KeepOwnLook() const;

    engine::Node* _node;
};

template <class T>
class Part : public AnyPart {
public:
    explicit Part(T& behaviour) : AnyPart(behaviour.GetNode()), _behaviour(&behaviour) {}

    operator T*() const { return _behaviour; }
    T* operator->() const { return _behaviour; }
    T& operator*() const { return *_behaviour; }

    Part Named(std::string name) const {
        GetNode().SetName(std::move(name));
        return *this;
    }
    Part Hidden() const {
        GetNode().SetActive(false);
        return *this;
    }

    // A part without a size takes the one that its row or column gives it, or else fills its parent.
    Part Width(float width) const {
        SetExtent(0, width);
        return *this;
    }
    Part Height(float height) const {
        SetExtent(1, height);
        return *this;
    }
    Part Size(float width, float height) const { return Width(width).Height(height); }
    Part Size(float side) const { return Size(side, side); }
    // Takes a share of the room that is left over in its row, or in its column.
    Part GrowWidth(float share = 1) const {
        Layout().SetFlexibleWidth(share);
        return *this;
    }
    Part GrowHeight(float share = 1) const {
        Layout().SetFlexibleHeight(share);
        return *this;
    }

    // These two take the part out of its row or column. At puts that point of the part on the same point of its
    // parent, moved by the offset (y is up); it goes on turning and scaling about its centre when it has a size by
    // then. Without a width it spans the parent; without a height a text, row or column takes that of its content.
    Part At(Vector2 anchor, Vector2 offset = {}) const {
        Pin(anchor, offset);
        return *this;
    }
    Part Fill(Insets insets = {}) const {
        Stretch(insets);
        return *this;
    }

    // For images and labels. The part then keeps this look, whatever the theme.
    Part Tint(Color color) const {
        SetTint(color);
        return *this;
    }
    Part FontSize(float size) const {
        SetFontSize(size);
        return *this;
    }
    // For labels, rows, columns and grids.
    Part Align(Vector2 alignment) const {
        SetAlignment(alignment);
        return *this;
    }
    // For rows, columns and grids.
    Part Gap(float gap) const {
        _behaviour->SetSpacing(gap);
        return *this;
    }
    Part Padding(Insets insets) const {
        _behaviour->SetPadding(insets);
        return *this;
    }

private:
    T* _behaviour;
};

}  // namespace halvane
