#include "foundation/reflection/SerializableType.h"

#include "foundation/reflection/ReflectionHelper.h"

namespace Velmora::Core {

const ReflectedType* SerializableType::Type() const {
    if (type == nullptr && !dataStr.empty()) type = ReflectionHelper::FindType(dataStr, false);
    return type;
}

void SerializableType::OnAfterDeserialize() { type = dataStr.empty() ? nullptr : ReflectionHelper::FindType(dataStr, false); }

}  // namespace Velmora::Core
