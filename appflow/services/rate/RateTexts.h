#pragma once

#include <string>
#include <utility>

namespace Velmora::Services {

// The four texts of the rate prompt (keys of the game's texts, passed on unchanged).
class RateTexts {
public:
    RateTexts() = default;
    RateTexts(std::string title_, std::string message_, std::string laterButton_, std::string okButton_)
        : title(std::move(title_)), message(std::move(message_)), laterButton(std::move(laterButton_)), okButton(std::move(okButton_)) {}

    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::string& LaterButton() const { return laterButton; }
    const std::string& OkButton() const { return okButton; }

private:
    std::string title;
    std::string message;
    std::string laterButton;
    std::string okButton;
};

}  // namespace Velmora::Services
