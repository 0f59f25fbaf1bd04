#pragma once

#include <string>

namespace Engine {
class ContentLoader;
}

namespace Velmora::Services {

// Where the maker's support and feedback forms live, from "services/support.json" in content:
// the support site's host and the mailbox the feedback form is sent from. Both are checked when
// loaded (a host name with an optional port; a plain name@host mailbox), so that neither can
// change the shape of a form's address; anything else is a ContentError.
struct SupportFormSettings {
    static constexpr const char* ContentFile = "services/support.json";

    std::string customerSupportHost;
    std::string reviewsMailbox;

    static SupportFormSettings Load(Engine::ContentLoader& content);

    static bool IsHostName(const std::string& host);
    static bool IsMailbox(const std::string& mailbox);
};

}  // namespace Velmora::Services
