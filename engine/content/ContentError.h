#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Content that does not load: the message names the file and the field path, e.g.
// "content/levels.json: levels[3].goal.targetScore: expected an integer".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file_, std::string path_, std::string problem_)
        : std::runtime_error(Compose(file_, path_, problem_)),
          file(std::move(file_)), path(std::move(path_)), problem(std::move(problem_)) {}

    const std::string& File() const { return file; }
    // Empty for a problem with the whole file.
    const std::string& Path() const { return path; }
    const std::string& Problem() const { return problem; }

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& problem) {
        return path.empty() ? file + ": " + problem : file + ": " + path + ": " + problem;
    }

    std::string file;
    std::string path;
    std::string problem;
};

}  // namespace Engine
