#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Thrown when JSON text cannot be read into what the caller wants: the message names where in
// the document it went wrong ("VolumeDatas[1].Volume: ..."), or only the problem at the root.
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(std::string path_, std::string problem_)
        : std::runtime_error(path_.empty() ? problem_ : path_ + ": " + problem_),
          path(std::move(path_)), problem(std::move(problem_)) {}

    // Member names and element indices from the root; empty for the root itself.
    const std::string& Path() const { return path; }
    const std::string& Problem() const { return problem; }

private:
    std::string path;
    std::string problem;
};

}  // namespace Engine
