#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace ombrila {

/// An endless vertical background: two copies of one picture that leapfrog as an object moves.
/// T is the component found on each copy.
template <class T>
class KPXMovableBackground : public Component {
public:
    /// Of one copy, in world units.
    Vec2 objectSize{1, 1};
    Template backgroundObject;
    Handle<Node> movableObjectPos;

protected:
    virtual void reloadBackgrounds() = 0;

    void whenAwake() override {
        leftTop = makeCopy(objectSize.y);
        leftBottom = makeCopy(0);
        waterObjects = {leftTop->get<T>(), leftBottom->get<T>()};
        reloadBackgrounds();
    }

    void afterFrame() override {
        if (!movableObjectPos) return;
        const float followed = movableObjectPos->worldPosition().y;
        const float top = leftTop->worldPosition().y;
        const float bottom = leftBottom->worldPosition().y;
        if (followed > top) {
            stackFrom(top);
        } else if (followed < bottom) {
            stackFrom(bottom - objectSize.y);
        }
    }

    Node* leftTop = nullptr;
    Node* leftBottom = nullptr;
    std::array<T*, 2> waterObjects{};

private:
    Node* makeCopy(float height) {
        Node& copy = backgroundObject.instantiate(node());
        copy.setScale(objectSize).setWorldPosition({0, height}).setActive(true);
        return &copy;
    }

    void stackFrom(float height) {
        leftBottom->setWorldPosition({leftBottom->worldPosition().x, height});
        leftTop->setWorldPosition({leftTop->worldPosition().x, height + objectSize.y});
    }
};

}  // namespace ombrila
