#include "analytics/events/QuennelRecord.h"

#include <cmath>
#include <utility>

#include "analytics/client/Quennel.h"
#include "analytics/logging/QuennelLogger.h"

namespace Velmora::QuennelEvents {

QuennelRecord::QuennelRecord(std::string typeName_) : typeName(std::move(typeName_)) {}

QuennelLogger& QuennelRecord::Logger() { return Quennel::Singleton::instance().Logger(); }

void QuennelRecord::Queue() { Fill(SendMode::Queue, nullptr); }

bool QuennelRecord::MaybeQueue(int percentage) {
    const bool decision = Quennel::Singleton::instance().ShouldQueue(percentage);
    if (decision) Queue();
    return decision;
}

void QuennelRecord::TransmitWithResponse(TransmitResponseCallback callback) { Fill(SendMode::Transmit, std::move(callback)); }

void QuennelRecord::Send(SendMode mode, TransmitResponseCallback callback) {
    Quennel& client = Quennel::Singleton::instance();
    if (mode == SendMode::Queue) client.Queue(typeName, Serialize());
    else client.TransmitWithResponse(typeName, Serialize(), std::move(callback));
}

void QuennelRecord::WarnIfOverwriting(int bit, std::string_view property) {
    if (IsSet(bit)) Logger().Warning("Field '" + std::string(property) + "' was already set, overwriting");
}

void QuennelRecord::SetText(int bit, std::string& field, std::string_view property, const std::optional<std::string>& value) {
    if (!value || value->empty()) return;
    WarnIfOverwriting(bit, property);
    field = *value;
    Mark(bit);
}

void QuennelRecord::SetRequiredText(int bit, std::string& field, std::string_view property, const std::optional<std::string>& value) {
    const std::string name(property);
    if (!value) {
        Logger().Error("Field '" + name + "' is required, it cannot be set as null. 'null' values are omitted from transmission");
        return;
    }
    if (value->empty()) {
        Logger().Error("Field '" + name + "' is required, it cannot be set as empty string. Empty string values are omitted from transmission");
        return;
    }
    SetText(bit, field, property, value);
}

void QuennelRecord::WarnIfTooBig(int bit, const std::string& field, std::string_view property, std::size_t maximum) {
    if (IsSet(bit) && field.size() > maximum) {
        Logger().Warning("Field '" + std::string(property) + "' is too big, maximum size is " + std::to_string(maximum));
    }
}

void QuennelRecord::WarnIfMissing(int bit, std::string_view property) {
    if (!IsSet(bit)) Logger().Warning("Field '" + std::string(property) + "' is required but wasn't set");
}

void QuennelRecord::Append(std::string& out, std::string_view key, const nlohmann::ordered_json& value) {
    out += out.empty() ? "\"" : ",\"";
    out += key;
    out += "\":";
    out += value.dump();
}

// Whole numbers are written without a fraction, as the service's other clients write them.
void QuennelRecord::AppendNumber(std::string& out, std::string_view key, double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15) {
        Append(out, key, static_cast<std::int64_t>(value));
    } else {
        Append(out, key, value);
    }
}

}  // namespace Velmora::QuennelEvents
