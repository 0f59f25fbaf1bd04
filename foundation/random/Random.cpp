#include "foundation/random/Random.h"

#include "foundation/strings/StringUtils.h"

namespace Velmora::Core {

Random::Random(std::string_view seed) : Engine::RandomGenerator(static_cast<uint32_t>(StringUtils::GetPersistentHashCode(seed))) {}

float Random::GetRandomFromStringSeed(std::string_view seed, float minInclusive, float maxInclusive) {
    const Engine::Random::State saved = Engine::Random::GetState();
    Engine::Random::InitState(static_cast<uint32_t>(StringUtils::GetPersistentHashCode(seed)));
    const float value = Engine::Random::Range(minInclusive, maxInclusive);
    Engine::Random::SetState(saved);
    return value;
}

}  // namespace Velmora::Core
