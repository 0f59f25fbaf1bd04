#pragma once

namespace Velmora::BlockGame {

// Something the pointer's ray cast can press: the dock slots.
class IClickableObject {
public:
    virtual ~IClickableObject() = default;
    virtual void OnObjectClicked() = 0;
};

}  // namespace Velmora::BlockGame
