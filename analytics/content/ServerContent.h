#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Velmora {

class QuennelLogger;

// A typed content that an analytics reply carries (a user property). Active from creation until
// a reply withdraws it; Dispatch publishes it on the main thread under its type name. Main
// thread, except that a reply builds its contents on the sending thread.
class ServerContent {
public:
    explicit ServerContent(QuennelLogger& logger);
    virtual ~ServerContent() = default;

    virtual std::string Type() const = 0;
    // The content; an inactive one logs that it is deactivated and is returned all the same.
    virtual nlohmann::ordered_json Content() const;
    virtual void SetContent(nlohmann::ordered_json value);
    virtual void OverrideContent(nlohmann::ordered_json value);
    virtual void SetDefaultContent();
    virtual bool IsSameContent(const ServerContent& other) const = 0;
    virtual nlohmann::ordered_json ToDictionary() const = 0;
    virtual void Dispatch();

    void Deactivate();
    bool Active() const { return active; }

protected:
    QuennelLogger& logger;
    nlohmann::ordered_json content;
    bool active = true;
};

}  // namespace Velmora
