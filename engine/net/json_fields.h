#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The top-level fields of a JSON object, read into a record by exact (case-sensitive) field name.
// A field that is absent, or holds another JSON type than the record's field, leaves the record's
// value as it was. Outside text never throws out of here and never crashes the parser: nesting
// deeper than kMaxDepth is refused.
class JsonFields {
public:
    static constexpr int kMaxDepth = 64;

    // The fields of `text` if it is a JSON object; otherwise nothing, with the reason in `error`
    // (which never quotes the text).
    static std::optional<JsonFields> parseObject(std::string_view text, std::string* error = nullptr);

    // A 32-bit signed integer field (a JSON integer within range).
    void read(std::string_view name, int& field) const;
    // A string field.
    void read(std::string_view name, std::string& field) const;

private:
    explicit JsonFields(nlohmann::ordered_json object) : object_(std::move(object)) {}
    const nlohmann::ordered_json* field(std::string_view name) const;

    nlohmann::ordered_json object_;
};

}  // namespace engine
