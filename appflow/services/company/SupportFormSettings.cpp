/*
 * Reads the support settings from content and refuses values that do not have the expected shape.
 * Load fetches each required value and checks it before going on to the next, so the first bad one
 * is the one reported. The host and mailbox checks share IsDomain, which works label by label on
 * views of the caller's text without copying it.
 */
#include "appflow/services/company/SupportFormSettings.h"

#include <algorithm>
#include <string_view>

#include "engine/content/ContentLoader.h"

namespace Velmora::Services {

namespace {

// Compares ASCII ranges directly, so the result does not depend on the locale and bytes of
// non-ASCII letters are refused.
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Dot-separated labels of letters, digits and inner hyphens.
bool IsDomain(std::string_view domain) {
    // 253 characters for the name and 63 for a label are the usual DNS limits.
    if (domain.empty() || domain.size() > 253) return false;
    std::size_t start = 0;
    // The "<=" lets a trailing dot be seen: for "a." the second round starts at 2, equal to the
    // size, finds an empty label and refuses the name. For "a.b" the labels are "a" and "b", then
    // start becomes 4 and the loop ends.
    while (start <= domain.size()) {
        const std::size_t end = std::min(domain.find('.', start), domain.size());
        const std::string_view label = domain.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(), [](char c) { return IsLetterOrDigit(c) || c == '-'; })) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool SupportFormSettings::IsHostName(const std::string& host) {
    // Splitting at the first colon leaves any further colon in the port part, where the digit
    // check refuses it.
    const std::size_t colon = host.find(':');
    if (colon == std::string::npos) return IsDomain(host);
    const std::string_view port = std::string_view(host).substr(colon + 1);
    return IsDomain(std::string_view(host).substr(0, colon)) && !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SupportFormSettings::IsMailbox(const std::string& mailbox) {
    const std::size_t at = mailbox.find('@');
    if (at == std::string::npos || at == 0) return false;
    const std::string_view local = std::string_view(mailbox).substr(0, at);
    const bool plainLocal =
        std::all_of(local.begin(), local.end(), [](char c) { return IsLetterOrDigit(c) || c == '.' || c == '_' || c == '+' || c == '-'; });
    // A second "@" falls into the domain part and is refused there, as is a port, since IsDomain
    // allows no colon. Nothing after the "@" gives an empty domain, which also fails.
    return plainLocal && IsDomain(std::string_view(mailbox).substr(at + 1));
}

SupportFormSettings SupportFormSettings::Load(Engine::ContentLoader& content) {
    const Engine::ContentNode root = content.Load(ContentFile);
    SupportFormSettings settings;
    settings.customerSupportHost = root.Required<std::string>("customerSupportHost");
    if (!IsHostName(settings.customerSupportHost)) root.Fail("customerSupportHost", "must be a host name, optionally with \":port\"");
    settings.reviewsMailbox = root.Required<std::string>("reviewsMailbox");
    if (!IsMailbox(settings.reviewsMailbox)) root.Fail("reviewsMailbox", "must be a plain mailbox address, name@host");
    return settings;
}

}  // namespace Velmora::Services
