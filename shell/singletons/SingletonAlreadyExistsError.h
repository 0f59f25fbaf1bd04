#pragma once

#include <stdexcept>

// Thrown by the creation hook of a game singleton when another live instance of its type
// exists: "Instance of {type} already exists, removing {component}".
class SingletonAlreadyExistsError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
