#pragma once

#include "analytics/events/QuennelRecord.h"

namespace Velmora::QuennelEvents {

// "funnel": a step of a funnel (for the game, a wave or a battle's result).
class Funnel final : public QuennelRecord {
public:
    Funnel() : QuennelRecord("funnel") {}

    const std::string& Content() const { return content; }
    void SetContent(const std::optional<std::string>& value) { SetRequiredText(0, content, "Content", value); }
    bool IsContentSet() const { return IsSet(0); }
    const std::string& Outcome() const { return outcome; }
    void SetOutcome(const std::optional<std::string>& value) { SetText(1, outcome, "Outcome", value); }
    bool IsOutcomeSet() const { return IsSet(1); }
    const std::string& Property() const { return property; }
    void SetProperty(const std::optional<std::string>& value) { SetRequiredText(2, property, "Property", value); }
    bool IsPropertySet() const { return IsSet(2); }
    std::int64_t SessionTime() const { return sessionTime; }
    void SetSessionTime(std::int64_t value) { SetValue(3, sessionTime, "SessionTime", value); }
    bool IsSessionTimeSet() const { return IsSet(3); }

    std::string Serialize() const override;

protected:
    void Fill(SendMode mode, TransmitResponseCallback callback) override;

private:
    std::string content;
    std::string outcome;
    std::string property;
    std::int64_t sessionTime = 0;
};

}  // namespace Velmora::QuennelEvents
