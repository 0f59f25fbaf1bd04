#pragma once

#include <optional>
#include <string>

#include "analytics/content/ServerContent.h"

namespace Velmora {

// A named text value about the user; its content is a string or null.
class UserProperty final : public ServerContent {
public:
    UserProperty(QuennelLogger& logger, std::string name, nlohmann::ordered_json value);

    std::string Type() const override { return "user_property"; }
    void SetContent(nlohmann::ordered_json value) override;
    bool IsSameContent(const ServerContent& other) const override;
    nlohmann::ordered_json ToDictionary() const override;

    const std::string& Name() const { return name; }
    std::optional<std::string> Value() const;

private:
    std::string name;
};

}  // namespace Velmora
