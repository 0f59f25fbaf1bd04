#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Core {

// Several errors raised as one, in the order given; the message joins theirs.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> errors);

    const std::vector<std::exception_ptr>& InnerExceptions() const { return errors; }

private:
    std::vector<std::exception_ptr> errors;
};

}  // namespace Velmora::Core
