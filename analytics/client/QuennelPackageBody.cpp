/*
 * Builds one JSON text by splicing strings: each event's own JSON is copied in unparsed from just
 * after its opening brace, behind times computed from its creation ticks. The globals are parsed
 * only when a user id has to be put into them. Checksum works on the finished text, so the body
 * must not change by a single byte once it has been computed.
 */
#include "analytics/client/QuennelPackageBody.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Sha1.h"

namespace Velmora {

namespace {

constexpr std::int64_t TicksPerMillisecond = 10000;

// Parsing runs without exceptions: broken text gives a discarded value, fails is_object and is
// returned unchanged. Member order is kept; a user_id that was absent is added at the end.
std::string GlobalsWithUser(const std::string& globals, const std::optional<std::string>& overrideUserId) {
    if (!overrideUserId) return globals;
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(globals, nullptr, false);
    if (!parsed.is_object()) return globals;
    parsed["user_id"] = *overrideUserId;
    return parsed.dump();
}

}  // namespace

std::string QuennelPackageBody::Build(std::vector<QuennelEvent> events, std::int64_t nowTicks, const std::optional<std::string>& overrideUserId) {
    if (events.empty()) return "{}";
    // Must come before the sort: the globals are those of the first event as queued, not of the
    // first type in byte order.
    const std::string globals = GlobalsWithUser(events.front().globalParametersJson, overrideUserId);
    // Grouping lets each type be written once as a key, and stability keeps the queue order within
    // a type.
    std::stable_sort(events.begin(), events.end(), [](const QuennelEvent& a, const QuennelEvent& b) { return a.type < b.type; });

    std::size_t capacity = globals.size() + 128;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i == 0 || events[i].type != events[i - 1].type) capacity += 128;
        capacity += events[i].json.size() + 128;
    }
    std::string body;
    body.reserve(capacity);
    body += R"({"global_parameters":{"timestamp":)";
    body += std::to_string(nowTicks / TicksPerMillisecond);
    body += ',';
    // Drops the globals' opening brace, while their closing brace ends global_parameters. The min
    // keeps append from throwing on an empty string.
    body.append(globals, std::min<std::size_t>(1, globals.size()));
    body += R"(,"events":{)";
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QuennelEvent& event = events[i];
        if (i == 0 || event.type != events[i - 1].type) {
            if (i != 0) body += "],";
            body += '"';
            body += event.type;
            body += R"(":[)";
        } else {
            body += ',';
        }
        body += R"({"timestamp":)";
        body += std::to_string(event.timeCreated / TicksPerMillisecond);
        body += R"(,"event_age":)";
        // With nowTicks 50000000 and timeCreated 20000000, timestamp is 2000 and event_age 3000.
        body += std::to_string((nowTicks - event.timeCreated) / TicksPerMillisecond);
        const std::size_t afterBrace = static_cast<std::size_t>(event.brace) + 1;
        std::size_t next = afterBrace;
        while (next < event.json.size() && std::isspace(static_cast<unsigned char>(event.json[next]))) ++next;
        // An event without members, such as "{ }", must not leave a comma behind event_age.
        // Otherwise {"a":1} with brace 0 contributes ,"a":1} and so closes the event's object
        // itself.
        if (next < event.json.size() && event.json[next] == '}') {
            body += '}';
        } else {
            body += ',';
            body.append(event.json, std::min(afterBrace, event.json.size()));
        }
    }
    body += "]}}";
    return body;
}

std::string QuennelPackageBody::Checksum(std::string_view hmacKey, std::string_view body) {
    const Engine::Sha1::Digest digest = Engine::Sha1::Hmac(Engine::AsBytes(hmacKey), Engine::AsBytes(body));
    // The raw 20 digest bytes are encoded, not their hex text, which gives 28 characters.
    return Engine::Base64::Encode(Engine::ByteView(digest.data(), digest.size()));
}

}  // namespace Velmora
