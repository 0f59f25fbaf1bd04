#include "engine/content/ContentLoader.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AtomicFile.h"

namespace Engine {

ContentLoader::ContentLoader(std::filesystem::path root_) : root(std::move(root_)) {}

std::filesystem::path ContentLoader::DefaultRoot() {
    if (const char* variable = std::getenv(RootVariable); variable != nullptr && *variable != '\0') return variable;
    if (Runtime::HasCurrent() && !Application::ContentPath().empty()) return Application::ContentPath();
    return std::filesystem::current_path() / "content";
}

std::string ContentLoader::DisplayName(std::string_view relativePath) const {
    std::filesystem::path folder = root.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return (folder.filename() / std::filesystem::path(relativePath)).generic_string();
}

// Ids in content may name files; none of them may reach outside the content folder.
std::filesystem::path ContentLoader::Resolve(std::string_view relativePath) const {
    const std::filesystem::path relative(relativePath);
    bool escapes = relative.empty() || relative.has_root_path();
    for (const auto& part : relative) escapes = escapes || part == "..";
    if (escapes) throw ContentError(DisplayName(relativePath), "", "content files are named by a path inside the content folder");
    return root / relative;
}

bool ContentLoader::Exists(std::string_view relativePath) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Resolve(relativePath), ignored);
}

ContentNode ContentLoader::Load(std::string_view relativePath) {
    if (const auto found = loaded.find(relativePath); found != loaded.end()) return found->second;
    const std::filesystem::path file = Resolve(relativePath);
    FileResult<std::string> text = AtomicFile::Read(file);
    if (text.IsNotFound()) throw ContentError(DisplayName(relativePath), "", "the file is missing");
    if (!text) throw ContentError(DisplayName(relativePath), "", text.Error());
    ContentNode node = ContentNode::Parse(DisplayName(relativePath), text.Value());
    loaded.emplace(std::string(relativePath), node);
    return node;
}

}  // namespace Engine
