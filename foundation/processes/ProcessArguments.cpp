#include "foundation/processes/ProcessArguments.h"

namespace Velmora::Core {

std::vector<std::string> ProcessArguments::Split(std::string_view arguments) {
    std::vector<std::string> parts;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        if (c == '\\' && i + 1 < arguments.size() && (arguments[i + 1] == '"' || arguments[i + 1] == '\\')) {
            current += arguments[++i];
            inArgument = true;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) parts.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) parts.push_back(std::move(current));
    return parts;
}

}  // namespace Velmora::Core
