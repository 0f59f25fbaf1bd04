#pragma once

#include <optional>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/AtomicFile.h"
#include "engine/util/TypeName.h"

namespace Velmora::Core {

// Settings records authored as "Settings/<short type name>.json" in the content folder.
class RuntimeSettingsProvider {
public:
    // A new T filled from its file (fields missing there keep their defaults); nothing when
    // there is no such file. Text that is not JSON throws Engine::JsonParseError.
    template <Engine::NamedType T>
    static std::optional<T> Provide(const Engine::ContentLoader& loader = Engine::ContentLoader()) {
        const std::string relative = "Settings/" + std::string(Engine::ShortTypeName<T>()) + ".json";
        if (!loader.Exists(relative)) return std::nullopt;
        const Engine::FileResult<std::string> text = Engine::AtomicFile::Read(loader.Root() / relative);
        if (!text.Succeeded()) return std::nullopt;
        T settings{};
        Engine::FromJsonInto(settings, text.Value());
        return settings;
    }
};

}  // namespace Velmora::Core
