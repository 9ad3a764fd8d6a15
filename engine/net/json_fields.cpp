#include "engine/net/json_fields.h"

#include <limits>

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
    const auto refuse = [error](std::string reason) -> std::optional<JsonFields> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    Json document;
    DepthLimitedBuilder builder(document);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception&) {  // allocation failures and the like
        return refuse("the text could not be read");
    }
    if (builder.tooDeep()) return refuse("the JSON nests deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!parsed) return refuse("the text is not JSON (a syntax error at byte " + std::to_string(builder.errorAt()) + ")");
    if (!document.is_object()) return refuse("the JSON is not an object");
    return JsonFields(std::move(document));
}

const nlohmann::ordered_json* JsonFields::field(std::string_view name) const {
    const auto found = object_.find(std::string(name));
    return found == object_.end() ? nullptr : &*found;
}

void JsonFields::read(std::string_view name, int& field) const {
    const Json* value = this->field(name);
    if (!value || !value->is_number_integer()) return;
    if (value->is_number_unsigned()) {
        const auto number = value->get<Json::number_unsigned_t>();
        if (number <= static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max()))
            field = static_cast<int>(number);
        return;
    }
    const auto number = value->get<Json::number_integer_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        field = static_cast<int>(number);
}

void JsonFields::read(std::string_view name, std::string& field) const {
    const Json* value = this->field(name);
    if (value && value->is_string()) field = value->get<std::string>();
}

}  // namespace engine
