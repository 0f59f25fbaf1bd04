#pragma once

#include <cstdint>
#include <string>

namespace Velmora::BlockGame {

class AbstractSkinDatabase;

// One skin entry of a skin database: its id, the 32-bit key of that id, its unlock state and
// the database that initialised it.
class ISkinData {
public:
    virtual ~ISkinData() = default;

    virtual const std::string& ID() const = 0;
    virtual std::int32_t Hash() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual AbstractSkinDatabase* SkinsProvider() const = 0;
    virtual void Init(AbstractSkinDatabase& provider) = 0;
    virtual void Unlock() = 0;
};

}  // namespace Velmora::BlockGame
