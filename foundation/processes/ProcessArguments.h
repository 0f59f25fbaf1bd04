#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core {

// Splits an argument text into the argv of a process; no shell ever sees it, so ";", "$()" and
// the like are plain text. Rules: blanks and tabs separate arguments; double quotes group a
// run with blanks ("a b" is one argument, "" an empty one); a backslash before a double quote
// or another backslash stands for that character; any other backslash is itself. An unclosed
// quote runs to the end of the text.
class ProcessArguments {
public:
    static std::vector<std::string> Split(std::string_view arguments);
};

}  // namespace Velmora::Core
