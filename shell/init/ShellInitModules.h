#pragma once

#include "shell/init/InitModuleCatalog.h"

namespace Velmora::BlockGame {

// Registers the shell's start-up modules: "Initializer Settings", "Save Controller", "Tween", "Audio Controller",
// "Haptic" and "Screen Settings".
void AddShellInitModules(InitModuleCatalog& catalog);

}  // namespace Velmora::BlockGame
