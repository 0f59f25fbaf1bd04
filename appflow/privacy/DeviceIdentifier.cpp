/*
 * Returns the identifier stored in the data folder, or makes a new GUID and writes it there when
 * the file cannot be read or its text has the wrong shape.
 */
#include "appflow/privacy/DeviceIdentifier.h"

#include "engine/core/Application.h"
#include "engine/crypto/Guid.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace Velmora::Privacy {

namespace {

// Checks only the 8-4-4-4-12 layout, not the digits. The length test comes first so that the
// indexes are in range; a trailing newline makes 37 characters and is refused.
bool LooksLikeGuid(const std::string& text) { return text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-'; }

}  // namespace

std::string DeviceIdentifier::Get() {
    const auto path = Engine::Application::PersistentDataPath() / FileName;
    if (auto stored = Engine::AtomicFile::Read(path); stored && LooksLikeGuid(stored.Value())) return stored.Value();
    const std::string made = Engine::Guid::NewGuid().ToString();
    if (auto written = Engine::AtomicFile::Write(path, made); !written) {
        Engine::Log::Error("[DeviceIdentifier] The device identifier could not be kept: {}", written.Error());
    }
    return made;
}

}  // namespace Velmora::Privacy
