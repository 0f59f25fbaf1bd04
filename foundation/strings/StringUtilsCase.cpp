#include <cctype>
#include <stdexcept>
#include <vector>

#include "foundation/strings/StringUtils.h"

namespace Velmora::Core {

namespace {

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
char ToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

void RequireCharacter(std::string_view part, const char* operation) {
    if (part.empty()) throw std::out_of_range(std::string(operation) + ": an empty part has no first character");
}

std::string SnakeCase(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    const std::string joined = Join(pieces, "_");
    std::string result;
    for (size_t i = 0; i < joined.size(); ++i) {
        if (IsUpper(joined[i]) && i > 0) result += '_';
        result += ToLower(joined[i]);
    }
    return result;
}

}  // namespace

std::string StringUtils::ConvertToSentenceCase(std::string_view stringToConvert) {
    RequireCharacter(stringToConvert, "ConvertToSentenceCase");
    std::string result(stringToConvert);
    result[0] = ToUpper(result[0]);
    return result;
}

std::string StringUtils::ConvertToCamelCase(std::string_view currentString, char currentSeparator) {
    std::vector<std::string> parts = Split(currentString, currentSeparator);
    RequireCharacter(parts.front(), "ConvertToCamelCase");
    std::string result = parts.front();
    result[0] = ToLower(result[0]);
    for (size_t i = 1; i < parts.size(); ++i) result += ConvertToSentenceCase(parts[i]);
    return result;
}

std::string StringUtils::ConvertToHumanReadableText(std::string_view infoName) {
    std::string result;
    for (size_t i = 0; i < infoName.size(); ++i) {
        result += infoName[i];
        if (i + 1 >= infoName.size()) continue;
        const char current = infoName[i], next = infoName[i + 1];
        const bool wordEnds = IsLower(current) && IsUpper(next);
        // An acronym ends before the upper-case letter that starts the next word.
        const bool acronymEnds = i + 2 < infoName.size() && IsUpper(current) && IsUpper(next) && IsLower(infoName[i + 2]);
        if (wordEnds || acronymEnds) result += ' ';
    }
    return result;
}

std::optional<std::string> StringUtils::ConvertToSnakeCase(const std::optional<std::string>& stringToConvert) {
    if (!stringToConvert) return std::nullopt;
    return SnakeCase(*stringToConvert);
}

std::optional<std::string> StringUtils::ConvertNamespaceToSnakeCase(const std::optional<std::string>& namespaceToConvert) {
    if (!namespaceToConvert) return std::nullopt;
    std::vector<std::string> segments = Split(*namespaceToConvert, '.');
    for (std::string& segment : segments) segment = SnakeCase(segment);
    return Join(segments, ".");
}

std::optional<std::string> StringUtils::ToNamespaceCase(const std::optional<std::string>& stringToConvert) {
    if (!stringToConvert || stringToConvert->empty()) return stringToConvert;
    std::vector<std::string> segments = Split(*stringToConvert, '.');
    for (std::string& segment : segments) segment = ConvertToSentenceCase(segment);
    std::vector<std::string> parts = Split(Join(segments, "."), '_');
    for (std::string& part : parts) part = ConvertToSentenceCase(part);
    return Join(parts, "");
}

}  // namespace Velmora::Core
