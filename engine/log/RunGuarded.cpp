#include "engine/log/RunGuarded.h"

#include <exception>

namespace Engine {

const char* CurrentExceptionText() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Engine
