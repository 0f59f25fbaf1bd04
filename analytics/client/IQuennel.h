/*
 * Declares the contract between calling code and the analytics client. A Setup overload takes the
 * keys, Start and Stop control the running, and events go in as a type name plus JSON text. The
 * outcome of TransmitWithResponse comes through its callback, while Queue and MaybeQueue answer
 * with a bool.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/client/ICustomGlobalParameters.h"
#include "analytics/client/TransmitResponse.h"
#include "analytics/environments/EnvironmentProperties.h"

namespace Velmora {

// Declared ahead only, since this header just returns a reference; a caller that uses the logger
// must include its header.
class QuennelLogger;

// The analytics client as callers see it: typed events in, packages to the service out. Never
// throws to its callers; failures are logged through Logger().
class IQuennel {
public:
    virtual ~IQuennel() = default;

    virtual bool Started() const = 0;
    virtual QuennelLogger& Logger() = 0;
    // The pointee is const, so callers change the parameters by setting another object.
    virtual std::shared_ptr<const ICustomGlobalParameters> CustomGlobalParameters() const = 0;
    virtual void SetCustomGlobalParameters(std::shared_ptr<const ICustomGlobalParameters> parameters) = 0;
    virtual std::string PendingUserIdTag() const = 0;
    virtual std::string UserId() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual std::string SessionId() const = 0;
    virtual void SetSessionId(const std::string& sessionId) = 0;
    virtual bool ShouldPublishHttpRequestInfo() const = 0;
    virtual void SetShouldPublishHttpRequestInfo(bool value) = 0;
    virtual void Setup(const std::string& apiKey, const std::string& hmacKey) = 0;
    virtual void Setup(const EnvironmentProperties& environmentProperties) = 0;
    // Four strings in a row: the compiler can't notice swapped arguments, so keep to the order API
    // key, HMAC key, user id, session id.
    virtual void Setup(const std::string& apiKey, const std::string& hmacKey, const std::string& userId, const std::string& sessionId) = 0;
    virtual void Setup(const EnvironmentProperties& environmentProperties, const std::string& userId, const std::string& sessionId) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void TransmitWithResponse(const std::string& type, const std::string& json, TransmitResponseCallback callback) = 0;
    virtual bool Queue(const std::string& type, const std::string& json) = 0;
    virtual bool MaybeQueue(const std::string& type, const std::string& json, int percentage) = 0;
    virtual bool ShouldQueue(int percentage) = 0;
};

}  // namespace Velmora
