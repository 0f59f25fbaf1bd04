#include "foundation/tasks/AggregateException.h"

namespace Velmora::Core {

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "unknown error";
}

std::string JoinedMessage(const std::vector<std::exception_ptr>& errors) {
    std::string message = "One or more errors occurred.";
    for (const std::exception_ptr& error : errors) message += " (" + MessageOf(error) + ")";
    return message;
}

}  // namespace

AggregateException::AggregateException(std::vector<std::exception_ptr> errors_)
    : std::runtime_error(JoinedMessage(errors_)), errors(std::move(errors_)) {}

}  // namespace Velmora::Core
