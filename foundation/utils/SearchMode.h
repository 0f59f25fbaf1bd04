#pragma once

namespace Velmora::Core {

// How UICameraFinder picks its camera.
enum class SearchMode { Tag = 0, Layer = 1, MainCamera = 2 };

}  // namespace Velmora::Core
