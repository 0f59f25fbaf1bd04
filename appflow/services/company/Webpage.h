#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Services {

// The in-app web page of the maker's library "vlprime". The native page is made on the first
// OpenWebPage and deleted when the application quits, while the library is still loaded. Main
// thread.
class Webpage {
public:
    static void OpenWebPage(const std::string& address, bool useCache = false, const std::vector<std::string>& urlComponents = {});

    // The native page's handle; 0 until one was made.
    static int64_t NativeWebpage();

private:
    static void WebpageDestructor();
};

}  // namespace Velmora::Services
