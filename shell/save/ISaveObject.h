#pragma once

namespace Velmora::BlockGame {

// A record kept in the save store. The store owns it once fetched; callers keep the reference
// and change it in place. Flush runs on the main thread right before the record is turned into
// JSON, so it can copy live state into its stored fields.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    virtual void Flush() = 0;
};

}  // namespace Velmora::BlockGame
