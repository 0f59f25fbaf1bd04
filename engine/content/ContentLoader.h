#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/ContentNode.h"

namespace Engine {

// The one loader of authored assets: JSON files under a content root, each read and parsed once
// per loader. Errors are ContentError, naming the file as "content/levels.json". Content is
// read-only; nothing here writes a file. Main thread (start-up and scene building).
class ContentLoader {
public:
    // The environment variable that points the game at another content folder.
    static constexpr const char* RootVariable = "STONEWAKE_CONTENT_DIR";

    explicit ContentLoader(std::filesystem::path root = DefaultRoot());

    // The folder named by the environment variable, else the running application's content
    // folder, else "content" in the working folder.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root; }
    bool Exists(std::string_view relativePath) const;
    // The parsed root of a file under the root ("levels.json", "skins/blocks.json").
    ContentNode Load(std::string_view relativePath);

private:
    std::filesystem::path Resolve(std::string_view relativePath) const;
    std::string DisplayName(std::string_view relativePath) const;

    std::filesystem::path root;
    std::map<std::string, ContentNode, std::less<>> loaded;
};

}  // namespace Engine
