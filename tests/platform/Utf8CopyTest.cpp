#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/libraries/Utf8Copy.h"

namespace {

using Engine::Platform::CopyUtf8;

struct Utf8Case {
    const char* name;
    std::string given;
    std::string kept;
};

TEST(Utf8Copy, KeepsWellFormedTextAndReplacesEveryBadByte) {
    const std::string bad = "\xEF\xBF\xBD";
    const std::vector<Utf8Case> cases = {
        {"ASCII", "Policy_1", "Policy_1"},
        {"two, three and four bytes", "Datenschutz \xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80", "Datenschutz \xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a stray continuation byte", "a\x80z", "a" + bad + "z"},
        {"a cut sequence at the end", "ab\xE2\x82", "ab" + bad + bad},
        {"an overlong slash", "\xC0\xAF", bad + bad},
        {"a surrogate", "\xED\xA0\x80", bad + bad + bad},
        {"past U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
        {"a byte never used", "\xFF", bad},
    };
    for (const Utf8Case& test : cases) {
        EXPECT_EQ(CopyUtf8(test.given.c_str()), test.kept) << test.name;
    }
    EXPECT_EQ(CopyUtf8(static_cast<const char*>(nullptr)), "");
}

}  // namespace
