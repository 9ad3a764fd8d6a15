/*
 * Turns JSON text into a checked document and copies single values out of it into typed variables.
 * parseObject() feeds the library's SAX events through DepthLimitedBuilder, which forwards them to
 * the library's DOM builder until the nesting limit or a syntax error stops the parse. read() then
 * looks a field up and picks the convert() overload for the target's type. Each overload checks
 * the JSON type, and where needed the range, before it assigns, so a refused value leaves the
 * target untouched.
 */
#include "engine/net/json_fields.h"

#include <cmath>
#include <limits>

#include "engine/platform/asset_files.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Builds the document like the library's own DOM parser, but gives up past a nesting depth, so
// that a hostile document cannot exhaust the stack or memory of anything that walks it later.
class DepthLimitedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit DepthLimitedBuilder(Json& result) : dom_(result, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return dom_.number_float(value, text); }
    bool string(string_t& value) { return dom_.string(value); }
    bool binary(binary_t& value) { return dom_.binary(value); }
    // deeper() runs first: past the limit the container never reaches dom_, and the false result
    // makes sax_parse stop there.
    bool start_object(std::size_t elements) { return deeper() && dom_.start_object(elements); }
    bool key(string_t& value) { return dom_.key(value); }
    bool end_object() { return shallower() && dom_.end_object(); }
    bool start_array(std::size_t elements) { return deeper() && dom_.start_array(elements); }
    bool end_array() { return shallower() && dom_.end_array(); }
    // The parser's own message quotes the text around the fault, which may hold secrets or line
    // breaks: only the position is kept.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        errorAt_ = position;
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    std::size_t errorAt() const { return errorAt_; }

private:
    // Objects and arrays share one count of the containers now open. The 64th nested bracket is
    // accepted and the 65th refused, while siblings do not add up: [[],[]] only reaches depth 2,
    // because shallower() takes each closed one off again.
    bool deeper() {
        if (++depth_ <= JsonFields::kMaxDepth) return true;
        tooDeep_ = true;
        return false;
    }
    bool shallower() {
        --depth_;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t errorAt_ = 0;
};

}  // namespace

std::optional<JsonFields> JsonFields::parseObject(std::string_view text, std::string* error) {
    // Every refusal goes through here, so callers that pass no error string need no check of their
    // own.
    const auto refuse = [error](std::string reason) -> std::optional<JsonFields> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    Json document;
    DepthLimitedBuilder builder(document);
    bool parsed = false;
    try {
        // The last argument asks for strict parsing: the whole text must be one JSON value, so {}
        // followed by further characters is a syntax error.
        parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception&) {  // allocation failures and the like
        return refuse("the text could not be read");
    }
    // Must come before the check of parsed: a depth refusal also makes sax_parse return false, but
    // without a parse_error() call, and would be reported as a syntax error at byte 0.
    if (builder.tooDeep()) return refuse("the JSON nests deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!parsed) return refuse("the text is not JSON (a syntax error at byte " + std::to_string(builder.errorAt()) + ")");
    // Valid JSON whose top level is a list or a plain value, such as [1] or 3, gets this far.
    if (!document.is_object()) return refuse("the JSON is not an object");
    return JsonFields(std::move(document));
}

std::optional<JsonFields> JsonFields::parseAsset(std::string_view name, std::string* error) {
    std::string failure;
    const std::optional<std::string> text = AssetFiles::game().readText(name, failure);
    if (!text) {
        if (error) *error = failure;
        return std::nullopt;
    }
    return parseObject(*text, error);
}

// The pointer leads into object_, so it is good only as long as this JsonFields is; null means the
// field is absent, whereas a JSON null yields a pointer to a null value.
const nlohmann::ordered_json* JsonFields::field(std::string_view name) const {
    const auto found = object_.find(std::string(name));
    return found == object_.end() ? nullptr : &*found;
}

std::optional<JsonFields> JsonFields::section(std::string_view name) const {
    const Json* value = field(name);
    if (!value) return JsonFields(Json::object());
    if (!value->is_object()) return std::nullopt;
    // Copies the nested object, so the section stays usable after its parent is gone.
    return JsonFields(*value);
}

std::vector<JsonFields> JsonFields::objects(std::string_view name) const {
    std::vector<JsonFields> entries;
    const Json* value = field(name);
    if (!value || !value->is_array()) return entries;
    // Other entries are dropped without a gap, so positions can shift: [{}, 5, {}] gives two
    // results, and the second was at index 2.
    for (const Json& entry : *value)
        if (entry.is_object()) entries.push_back(JsonFields(entry));
    return entries;
}

namespace {

// An integer of type Integer, when the JSON value is an integer within its range.
template <class Integer>
bool convertInteger(const Json& value, Integer& field) {
    // True for signed and unsigned integers alike, but not for 5.0, which the parser stores as a
    // float.
    if (!value.is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned. They are compared as such, because a
    // number above the int64 maximum would turn negative if read as signed. For a uint32 field
    // 4294967295 passes and 4294967296 is refused.
    if (value.is_number_unsigned()) {
        const auto number = value.get<Json::number_unsigned_t>();
        if (number > static_cast<Json::number_unsigned_t>(std::numeric_limits<Integer>::max())) return false;
        field = static_cast<Integer>(number);
        return true;
    }
    const auto number = value.get<Json::number_integer_t>();
    // Catches -1 for a uint32 field, whose minimum is 0. The upper bound is compared as unsigned
    // only once the number is known to be positive, since a negative one would become huge in the
    // cast.
    if (number < static_cast<Json::number_integer_t>(std::numeric_limits<Integer>::min()) ||
        (number > 0 && static_cast<Json::number_unsigned_t>(number) >
                           static_cast<Json::number_unsigned_t>(std::numeric_limits<Integer>::max())))
        return false;
    field = static_cast<Integer>(number);
    return true;
}

bool convert(const Json& value, int& field) { return convertInteger(value, field); }
bool convert(const Json& value, std::int64_t& field) { return convertInteger(value, field); }
bool convert(const Json& value, std::uint32_t& field) { return convertInteger(value, field); }

bool convert(const Json& value, bool& field) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
}

bool convert(const Json& value, double& field) {
    if (!value.is_number()) return false;
    field = value.get<double>();
    return true;
}

bool convert(const Json& value, float& field) {
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    // Checked as a double, before narrowing: 1e39 exceeds the largest float, about 3.4e38. Written
    // as a negated <= so that a NaN, for which every comparison is false, is refused too.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return false;
    field = static_cast<float>(number);
    return true;
}

bool convert(const Json& value, std::string& field) {
    if (!value.is_string()) return false;
    field = value.get<std::string>();
    return true;
}

// All or nothing: a list with one entry of the wrong type leaves the whole field as it was.
template <class Entry>
bool convert(const Json& value, std::vector<Entry>& field) {
    if (!value.is_array()) return false;
    // Filled on the side and moved into the field only after the last entry has converted.
    std::vector<Entry> entries(value.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!convert(value[i], entries[i])) return false;
    field = std::move(entries);
    return true;
}

template <std::size_t N>
bool convert(const Json& value, std::array<float, N>& field) {
    if (!value.is_array() || value.size() > N) return false;
    // Starts from the current values, so a shorter list replaces just the front: {1, 1, 1, 1} read
    // from [0.5, 0.2] becomes {0.5, 0.2, 1, 1}. An empty list changes nothing and still counts as
    // read.
    std::array<float, N> entries = field;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!convert(value[i], entries[i])) return false;
    field = entries;
    return true;
}

}  // namespace

template <class Value>
JsonFields::Outcome JsonFields::read(std::string_view name, Value& field) const {
    // The this-> is needed because the parameter named field hides the method.
    const Json* value = this->field(name);
    if (!value) return Outcome::Absent;
    return convert(*value, field) ? Outcome::Read : Outcome::WrongType;
}

// The body of read() is visible only in this source file, so each type used elsewhere must be
// instantiated here. Keep the list in step with JsonMember: a type added there alone fails to link
// once readInto() is used.
template JsonFields::Outcome JsonFields::read(std::string_view, bool&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, int&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, std::int64_t&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, std::uint32_t&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, float&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, double&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, std::string&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, std::vector<int>&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, std::vector<std::string>&) const;
template JsonFields::Outcome JsonFields::read(std::string_view, std::array<float, 4>&) const;

}  // namespace engine
