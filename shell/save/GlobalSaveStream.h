#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shell/save/GlobalSaveSnapshot.h"

namespace Velmora::BlockGame {

// The save file's bytes: an MS-NRBF stream whose root is a Velmora.BlockGame.GlobalSave of the
// library "Stonewake, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null". Safe to call on
// any thread. Throws Engine::Nrbf::NrbfError when a list item names no container of the
// snapshot.
[[nodiscard]] std::vector<std::uint8_t> EncodeGlobalSave(const GlobalSaveSnapshot& snapshot);

// Reads a save file's bytes back. A null array or list reads as empty and null slots are
// skipped; a container named more than once is one entry. Throws Engine::Nrbf::NrbfError, with
// a message saying what is wrong, for a stream that is not well formed, whose root is not a
// GlobalSave, whose GlobalSave, list or containers lack a member or hold a member of the wrong
// type, or whose entries would decode to more than a few times the size of the stream.
[[nodiscard]] GlobalSaveSnapshot DecodeGlobalSave(std::span<const std::uint8_t> bytes);

}  // namespace Velmora::BlockGame
