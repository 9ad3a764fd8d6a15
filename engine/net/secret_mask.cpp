#include "engine/net/secret_mask.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isJsonSpace(text[at])) ++at;
    return at;
}

// The closing quote of the string whose opening quote is at `open`, or kNone when the text ends first.
std::size_t closingQuote(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\') ++at;
        else if (text[at] == '"') return at;
    }
    return kNone;
}

std::size_t stringEnd(std::string_view text, std::size_t open) {
    const std::size_t close = closingQuote(text, open);
    return close == kNone ? text.size() : close + 1;
}

// Past the object or array that opens at `open`, strings inside it skipped; the end of the text
// when it is never closed.
std::size_t nestedEnd(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            at = stringEnd(text, at) - 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return text.size();
}

// Past the value that starts at `at`, whatever it is, well-formed or not.
std::size_t valueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    if (text[at] == '"') return stringEnd(text, at);
    if (text[at] == '{' || text[at] == '[') return nestedEnd(text, at);
    while (at < text.size() && !isJsonSpace(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    return at;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text of a quoted JSON string with its escapes resolved, so that a key spelt with escapes is
// recognised as the parser would read it. Nothing when the string is cut off or holds an escape
// that is not JSON; escapes outside ASCII resolve to a byte no name contains.
std::optional<std::string> unquoted(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.back() != '"') return std::nullopt;
    std::string text;
    for (std::size_t at = 1; at + 1 < quoted.size(); ++at) {
        if (quoted[at] != '\\') {
            text += quoted[at];
            continue;
        }
        if (++at + 1 >= quoted.size()) return std::nullopt;
        switch (quoted[at]) {
            case '"': case '\\': case '/': text += quoted[at]; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': {
                if (at + 5 >= quoted.size()) return std::nullopt;
                int code = 0;
                for (std::size_t digit = 1; digit <= 4; ++digit) {
                    const int value = hexValue(quoted[at + digit]);
                    if (value < 0) return std::nullopt;
                    code = code * 16 + value;
                }
                text += code < 0x80 ? static_cast<char>(code) : '\x80';
                at += 4;
                break;
            }
            default: return std::nullopt;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> SecretMask::apply(std::string_view text) const {
    std::string masked;
    masked.reserve(text.size());
    std::vector<Range> vouched;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '"') {
            masked += text[at++];
            continue;
        }
        const std::size_t keyEnd = stringEnd(text, at);
        const std::size_t colon = skipSpace(text, keyEnd);
        masked += text.substr(at, keyEnd - at);
        if (colon >= text.size() || text[colon] != ':' || !isName(text.substr(at, keyEnd - at))) {
            at = keyEnd;
            continue;
        }
        const std::size_t value = skipSpace(text, colon + 1);
        const std::size_t end = valueEnd(text, value);
        masked += text.substr(keyEnd, value - keyEnd);
        if (end > value && text[value] == '"')
            masked += closingQuote(text, value) == kNone ? "\"***" : "\"***\"";
        else if (end > value)
            masked += "***";
        vouched.push_back({at, end});
        at = end;
    }
    if (!everyOccurrenceIsWithin(text, vouched)) return std::nullopt;
    return masked;
}

bool SecretMask::isName(std::string_view quotedKey) const {
    const std::optional<std::string> key = unquoted(quotedKey);
    return key && std::ranges::find(names_, *key) != names_.end();
}

bool SecretMask::everyOccurrenceIsWithin(std::string_view text, const std::vector<Range>& vouched) const {
    const auto isVouched = [&vouched](std::size_t at) {
        return std::ranges::any_of(vouched, [at](const Range& range) { return at >= range.begin && at < range.end; });
    };
    for (const std::string& name : names_)
        for (std::size_t at = text.find(name); at != kNone; at = text.find(name, at + 1))
            if (!isVouched(at)) return false;
    return true;
}

}  // namespace engine
