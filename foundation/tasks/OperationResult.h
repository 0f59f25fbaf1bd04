#pragma once

namespace Velmora::Core {

// The result of an operation that reports failure as a value: callers test Success before they
// read Result.
template <class T>
struct [[nodiscard]] OperationResult {
    bool Success = false;
    T Result{};

    // A failed result with a default value; a new value on every call.
    static OperationResult FailedOperationResult() { return OperationResult{}; }
};

}  // namespace Velmora::Core
