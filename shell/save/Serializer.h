#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "shell/save/DefaultSaveWrapper.h"
#include "shell/save/GlobalSave.h"

namespace Velmora::BlockGame {

// File operations over the persistent data folder. A GlobalSave is read and written as the save
// file (MS-NRBF, through the save wrapper's code); any other record as the engine's record JSON.
// Writes replace the whole file atomically. What cannot be read yields a new, empty record; the
// failure is logged. The folder is the running engine's. Main thread.
class Serializer {
public:
    Serializer() = delete;

    // Takes the persistent data folder from the engine; the other calls do it on first use.
    static void Init();
    static std::filesystem::path PersistentDataPath();

    template <class T>
    static T Deserialize(const std::string& fileName, bool logIfFileNotExists = false) {
        const std::filesystem::path path = PathAtPDP(fileName);
        if (logIfFileNotExists && !FileExistsAtPath(path)) Engine::Log::Warning("[Serializer]: File \"{}\" doesn't exist", path.string());
        if constexpr (std::is_same_v<T, GlobalSave>) {
            return DefaultSaveWrapper(PersistentDataPath()).Load(fileName);
        } else {
            auto read = Engine::AtomicFile::Read(path);
            if (!read) {
                if (!read.IsNotFound()) Engine::Log::Error("[Serializer]: Could not read \"{}\": {}", path.string(), read.Error());
                return T{};
            }
            try {
                return Engine::FromJson<T>(read.Value());
            } catch (const std::exception& error) {
                Engine::Log::Error("[Serializer]: Could not read \"{}\": {}", path.string(), error.what());
                return T{};
            }
        }
    }

    // False when the file could not be written (logged); the old file stays as it was.
    template <class T>
    static bool Serialize(const T& objectToSerialize, const std::string& fileName) {
        try {
            if constexpr (std::is_same_v<T, GlobalSave>) {
                DefaultSaveWrapper(PersistentDataPath()).Save(objectToSerialize.Snapshot(), fileName);
            } else {
                WriteText(Engine::ToJson(objectToSerialize), fileName);
            }
            return true;
        } catch (const std::exception& error) {
            Engine::Log::Error("[Serializer]: Could not write \"{}\": {}", PathAtPDP(fileName).string(), error.what());
            return false;
        }
    }

    static bool FileExistsAtPDP(const std::string& fileName);
    static bool FileExistsAtPath(const std::filesystem::path& absolutePath);
    static bool FileExistsAtPath(const std::filesystem::path& directoryPath, const std::string& fileName);
    // Deleting a file that is not there is no error; a failure is logged.
    static void DeleteFileAtPDP(const std::string& fileName);
    static void DeleteFileAtPath(const std::filesystem::path& absolutePath);
    static void DeleteFileAtPath(const std::filesystem::path& directoryPath, const std::string& fileName);

private:
    static std::filesystem::path PathAtPDP(const std::string& fileName);
    static void WriteText(const std::string& text, const std::string& fileName);
};

}  // namespace Velmora::BlockGame
