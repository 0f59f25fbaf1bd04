#include "shell/save/Serializer.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace Velmora::BlockGame {

namespace {

struct SerializerState {
    explicit SerializerState(Engine::Runtime&) {}
    std::filesystem::path persistentDataPath;
};

SerializerState& State() { return Engine::Runtime::Current().GetService<SerializerState>(); }

}  // namespace

void Serializer::Init() { State().persistentDataPath = Engine::Application::PersistentDataPath(); }

std::filesystem::path Serializer::PersistentDataPath() {
    SerializerState& state = State();
    if (state.persistentDataPath.empty()) state.persistentDataPath = Engine::Application::PersistentDataPath();
    return state.persistentDataPath;
}

std::filesystem::path Serializer::PathAtPDP(const std::string& fileName) { return PersistentDataPath() / fileName; }

bool Serializer::FileExistsAtPDP(const std::string& fileName) { return FileExistsAtPath(PathAtPDP(fileName)); }

bool Serializer::FileExistsAtPath(const std::filesystem::path& absolutePath) {
    std::error_code error;
    return std::filesystem::is_regular_file(absolutePath, error);
}

bool Serializer::FileExistsAtPath(const std::filesystem::path& directoryPath, const std::string& fileName) {
    return FileExistsAtPath(directoryPath / fileName);
}

void Serializer::DeleteFileAtPDP(const std::string& fileName) { DeleteFileAtPath(PathAtPDP(fileName)); }

void Serializer::DeleteFileAtPath(const std::filesystem::path& absolutePath) {
    std::error_code error;
    std::filesystem::remove(absolutePath, error);
    if (error) Engine::Log::Error("[Serializer]: Could not delete \"{}\": {}", absolutePath.string(), error.message());
}

void Serializer::DeleteFileAtPath(const std::filesystem::path& directoryPath, const std::string& fileName) {
    DeleteFileAtPath(directoryPath / fileName);
}

void Serializer::WriteText(const std::string& text, const std::string& fileName) {
    const auto written = Engine::AtomicFile::Write(PathAtPDP(fileName), text);
    if (!written) throw std::runtime_error(written.Error());
}

}  // namespace Velmora::BlockGame
