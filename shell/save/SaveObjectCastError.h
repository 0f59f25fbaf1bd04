#pragma once

#include <string>
#include <typeinfo>

namespace Velmora::BlockGame {

// Thrown when a save-store key that holds a record of one type is fetched as another type
// (keys are compared by value only, so two texts with the same key also share one entry).
class SaveObjectCastError : public std::bad_cast {
public:
    explicit SaveObjectCastError(std::string message_) : message(std::move(message_)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

}  // namespace Velmora::BlockGame
