#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/client/TransmitResponse.h"

namespace Velmora {
class QuennelLogger;
}

namespace Velmora::QuennelEvents {

// What the typed analytics records share: the bit set of the members that were set, the setter
// rules and their messages, the member writer, and the hand-over to the client. A record is
// built, filled and sent once, on the main thread; a fill that waits for a device fact goes on
// in a copy of the record in a later frame.
class QuennelRecord {
public:
    virtual ~QuennelRecord() = default;

    void Queue();
    // Queues when the client's draw says so; the value is that decision.
    bool MaybeQueue(int percentage);
    void TransmitWithResponse(TransmitResponseCallback callback);

    const std::string& TypeName() const { return typeName; }
    // The record's JSON object, its set members in bit order.
    virtual std::string Serialize() const = 0;

protected:
    enum class SendMode { Queue, Transmit };
    static constexpr std::size_t DefaultMaxLength = 256;

    explicit QuennelRecord(std::string typeName);

    // Checks (and, for some records, completes) the members, then calls Send.
    virtual void Fill(SendMode mode, TransmitResponseCallback callback) = 0;
    void Send(SendMode mode, TransmitResponseCallback callback);

    bool IsSet(int bit) const { return (wasSet >> bit & 1u) != 0; }
    void SetText(int bit, std::string& field, std::string_view property, const std::optional<std::string>& value);
    void SetRequiredText(int bit, std::string& field, std::string_view property, const std::optional<std::string>& value);
    template <class T>
    void SetValue(int bit, T& field, std::string_view property, T value) {
        WarnIfOverwriting(bit, property);
        field = value;
        Mark(bit);
    }
    void WarnIfTooBig(int bit, const std::string& field, std::string_view property, std::size_t maximum = DefaultMaxLength);
    void WarnIfMissing(int bit, std::string_view property);

    // Appends ,"key":value (no comma before the first member).
    static void Append(std::string& out, std::string_view key, const nlohmann::ordered_json& value);
    static void AppendNumber(std::string& out, std::string_view key, double value);
    static QuennelLogger& Logger();

private:
    void Mark(int bit) { wasSet |= std::uint64_t{1} << bit; }
    void WarnIfOverwriting(int bit, std::string_view property);

    std::string typeName;
    std::uint64_t wasSet = 0;
};

}  // namespace Velmora::QuennelEvents
