#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Hides the values of named keys in a JSON text, in place, by scanning the text itself rather than
// parsing it: a document that is truncated, has a trailing comma, is an array or nests its keys
// is masked just as well as a clean one, and everything else stays exactly as it came.
//
// A string value becomes "***"; any other value (a number, an object, an array, a value cut off by
// the end of the text) becomes *** as a whole. The scan vouches only for what it recognised: when
// a name also occurs anywhere else (inside another string, unquoted, in a key that only contains
// it), apply() answers nothing, and such a text must not be logged.
class SecretMask {
public:
    SecretMask(std::initializer_list<std::string_view> names) : names_(names.begin(), names.end()) {}

    std::optional<std::string> apply(std::string_view text) const;

private:
    struct Range {
        std::size_t begin, end;
    };

    bool isName(std::string_view quotedKey) const;
    bool everyOccurrenceIsWithin(std::string_view text, const std::vector<Range>& vouched) const;

    std::vector<std::string> names_;
};

}  // namespace engine
