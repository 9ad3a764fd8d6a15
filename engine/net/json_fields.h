#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Where a field lives in a record, for every type a record read from JSON may hold.
template <class Record>
using JsonMember = std::variant<bool Record::*, int Record::*, std::int64_t Record::*, std::uint32_t Record::*,
                                float Record::*, double Record::*, std::string Record::*, std::vector<int> Record::*,
                                std::vector<std::string> Record::*, std::array<float, 4> Record::*>;

// One row of a record's field table: the field's name in the JSON object and the field itself,
// e.g. {"Time", &ServerData::Time}. A record keeps one such table, used to read it, to copy it and
// to test it, so that its list of fields is written down once.
template <class Record>
struct JsonField {
    std::string_view name;
    JsonMember<Record> member;
};

// The top-level fields of a JSON object, read into records by exact (case-sensitive) field name.
// A field takes a value of its own JSON type only: a bool a JSON boolean, an integer a JSON
// integer within its range, a float or double any JSON number within its range, a string a JSON
// string, a list a JSON array whose every entry fits (a fixed-size array of floats takes up to
// that many numbers and keeps its other entries). A value of another type leaves the field as it
// was. Outside text never throws out of here and never crashes the parser: nesting deeper than
// kMaxDepth is refused.
//
// This is the one reader of JSON documents and settings files; its plain entry points,
// parseObject() and read(), are what a fuzz target calls.
class JsonFields {
public:
    static constexpr int kMaxDepth = 64;
    enum class Outcome { Absent, Read, WrongType };
    // Told the name of each field whose value has another type than the record's field.
    using WrongType = std::function<void(std::string_view name)>;

    // The fields of `text` if it is a JSON object; otherwise nothing, with the reason in `error`
    // (which never quotes the text).
    static std::optional<JsonFields> parseObject(std::string_view text, std::string* error = nullptr);
    // The same for an asset, by its name below the asset root (or a full path).
    static std::optional<JsonFields> parseAsset(std::string_view name, std::string* error = nullptr);

    // One field into a value of a type that JsonMember lists.
    template <class Value>
    Outcome read(std::string_view name, Value& field) const;

    // Every field of a table (anything whose rows have a `name` and a `member` of the record).
    template <class Record, class Table>
    void readInto(Record& record, const Table& table, const WrongType& wrongType = {}) const {
        for (const auto& row : table)
            std::visit(
                [&](auto member) {
                    if (read(row.name, record.*member) == Outcome::WrongType && wrongType) wrongType(row.name);
                },
                row.member);
    }

    // The object under `name`: an empty one when the field is absent, nothing when it holds
    // another type.
    std::optional<JsonFields> section(std::string_view name) const;
    // The entries of the array under `name` that are objects; none when it is absent or no array.
    std::vector<JsonFields> objects(std::string_view name) const;

private:
    explicit JsonFields(nlohmann::ordered_json object) : object_(std::move(object)) {}
    const nlohmann::ordered_json* field(std::string_view name) const;

    nlohmann::ordered_json object_;
};

}  // namespace engine
