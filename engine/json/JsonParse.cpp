#include "engine/json/JsonParse.h"

#include <string>
#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// Follows the parser through the document so that an error can say where it happened.
class PlaceTracker {
public:
    bool OnEvent(int depth, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= MaxJsonDepth) throw JsonParseError(Path(), fmt::format("nested more than {} levels deep", MaxJsonDepth));
                frames.push_back({event == Json::parse_event_t::array_start, {}, 0});
                break;
            case Json::parse_event_t::key: frames.back().key = parsed.get<std::string>(); break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                frames.pop_back();
                ElementDone();
                break;
            case Json::parse_event_t::value: ElementDone(); break;
        }
        return true;
    }

    // Where the value being read sits: "levels[3].goal.targetScore".
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames) {
            if (frame.isArray) {
                path += fmt::format("[{}]", frame.index);
            } else if (!frame.key.empty()) {
                if (!path.empty()) path += '.';
                path += frame.key;
            }
        }
        return path;
    }

private:
    struct Frame {
        bool isArray;
        std::string key;
        std::size_t index;
    };

    void ElementDone() {
        if (!frames.empty() && frames.back().isArray) ++frames.back().index;
    }

    std::vector<Frame> frames;
};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest is for people.
std::string WithoutExceptionTag(const std::string& message) {
    const auto tagEnd = message.find("] ");
    return message.starts_with("[json.exception") && tagEnd != std::string::npos ? message.substr(tagEnd + 2) : message;
}

}  // namespace

Json ParseJson(std::string_view text) {
    PlaceTracker tracker;
    try {
        return Json::parse(text.begin(), text.end(),
                           [&tracker](int depth, Json::parse_event_t event, Json& parsed) { return tracker.OnEvent(depth, event, parsed); });
    } catch (const Json::out_of_range& error) {
        throw JsonParseError(tracker.Path(), "number out of range: " + WithoutExceptionTag(error.what()));
    } catch (const Json::exception& error) {
        throw JsonParseError(tracker.Path(), "not valid JSON: " + WithoutExceptionTag(error.what()));
    }
}

}  // namespace Engine
