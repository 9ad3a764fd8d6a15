/*
 * Checks how JsonFields reads a JSON object into C++ values, one field at a time with read or
 * through a table with readInto. Targets start with recognisable defaults, because a field that is
 * absent or does not fit must leave its target alone; readInto also passes the name of a misfit to
 * a callback. The remaining tests cover nested sections, lists of objects, and texts that
 * parseObject must refuse with a reason.
 */
#include "engine/net/json_fields.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using engine::JsonFields;

TEST(JsonFieldsTest, ReadsFieldsByExactNameAndTypeOnly) {
    const auto fields = JsonFields::parseObject(
        R"({"Time":30,"time":99,"Big":3000000000,"Low":-2147483648,"Real":2.5,"Flag":true,"Text":7,
            "Name":"gyro","Number":"12","Null":null,"Nested":{"Time":1}})");
    ASSERT_TRUE(fields);
    struct IntCase {
        const char* name;
        int expected;
    };
    // Here -1 means "left alone", as no field holds it. Big is above 2147483647 and is not
    // wrapped, Low is exactly the smallest int and is read, Real is not cut to 2, and neither true
    // nor "12" is converted. TIME finds nothing although Time and time both exist.
    for (const IntCase& entry : {IntCase{"Time", 30}, IntCase{"Big", -1}, IntCase{"Low", -2147483648},
                                 IntCase{"Real", -1}, IntCase{"Flag", -1}, IntCase{"Name", -1},
                                 IntCase{"Number", -1}, IntCase{"Null", -1}, IntCase{"Absent", -1},
                                 IntCase{"TIME", -1}, IntCase{"Nested", -1}}) {
        int value = -1;
        fields->read(entry.name, value);
        EXPECT_EQ(value, entry.expected) << entry.name;
    }
    struct TextCase {
        const char* name;
        const char* expected;
    };
    for (const TextCase& entry : {TextCase{"Name", "gyro"}, TextCase{"Number", "12"}, TextCase{"Text", "keep"},
                                  TextCase{"Null", "keep"}, TextCase{"Absent", "keep"}}) {
        std::string value = "keep";
        fields->read(entry.name, value);
        EXPECT_EQ(value, entry.expected) << entry.name;
    }
}

// A record with a field of every type the reader knows, and its table.
struct Sample {
    // Most defaults differ from zero or empty, so a field that was wrongly cleared can be told
    // from one that was left alone.
    bool flag = false;
    std::int64_t micros = -1;
    std::uint32_t seed = 7;
    float ratio = -1;
    double amount = -1;
    std::vector<int> counts{9};
    std::vector<std::string> names{"keep"};
    std::array<float, 4> colour{0, 0, 0, 1};
};
// Ties each JSON name to a member of Sample; a new member needs a row here and a comparison in the
// test below.
constexpr engine::JsonField<Sample> kSampleFields[] = {
    {"flag", &Sample::flag},   {"micros", &Sample::micros}, {"seed", &Sample::seed},   {"ratio", &Sample::ratio},
    {"amount", &Sample::amount}, {"counts", &Sample::counts}, {"names", &Sample::names}, {"colour", &Sample::colour},
};

TEST(JsonFieldsTest, ATableReadsEveryTypeAndReportsValuesThatDoNotFit) {
    struct Case {
        const char* document;
        Sample expected;
        std::vector<std::string> wrongTypes;
    };
    // The first document holds limits: 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // and 4294967295 is the largest 32-bit seed. Two colour numbers replace the first two and keep
    // the defaults 0 and 1 behind them. In the second nothing fits, and a list with one bad
    // element is dropped whole. In the third the seed is one too large and stays 7, while an empty
    // list does replace counts. An inner {} there means an empty vector, whereas {} for a whole
    // Sample means its defaults.
    const Case cases[] = {
        {R"({"flag":true,"micros":9007199254740993,"seed":4294967295,"ratio":0.25,"amount":2,"counts":[1,2],
             "names":["a","b"],"colour":[0.5,0.25]})",
         {true, 9007199254740993, 4294967295u, 0.25f, 2, {1, 2}, {"a", "b"}, {0.5f, 0.25f, 0, 1}}, {}},
        {R"({"flag":1,"micros":1.5,"seed":-1,"ratio":1e300,"amount":"2","counts":[1,2.5],"names":["a",3],
             "colour":[1,1,1,1,1]})",
         {}, {"flag", "micros", "seed", "ratio", "amount", "counts", "names", "colour"}},
        {R"({"seed":4294967296,"micros":-9223372036854775808,"counts":[],"colour":[]})",
         {false, INT64_MIN, 7, -1, -1, {}, {"keep"}, {0, 0, 0, 1}}, {"seed"}},
        {R"({"Flag":true})", {}, {}},  // names match exactly
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.document);
        const auto fields = JsonFields::parseObject(entry.document);
        ASSERT_TRUE(fields);
        Sample sample;
        std::vector<std::string> wrongTypes;
        // The name arrives as a view, so it is copied into a string. The comparison below also
        // checks the order of the reports.
        fields->readInto(sample, kSampleFields, [&](std::string_view name) { wrongTypes.emplace_back(name); });
        EXPECT_EQ(wrongTypes, entry.wrongTypes);
        EXPECT_EQ(sample.flag, entry.expected.flag);
        EXPECT_EQ(sample.micros, entry.expected.micros);
        EXPECT_EQ(sample.seed, entry.expected.seed);
        EXPECT_EQ(sample.ratio, entry.expected.ratio);
        EXPECT_EQ(sample.amount, entry.expected.amount);
        EXPECT_EQ(sample.counts, entry.expected.counts);
        EXPECT_EQ(sample.names, entry.expected.names);
        EXPECT_EQ(sample.colour, entry.expected.colour);
    }
}

TEST(JsonFieldsTest, SectionsAndListsOfObjects) {
    const auto fields = JsonFields::parseObject(R"({"store":{"flag":true},"list":[{"flag":true},3,{"flag":false}],"bad":[]})");
    ASSERT_TRUE(fields);
    Sample store;
    fields->section("store")->readInto(store, kSampleFields);
    EXPECT_TRUE(store.flag);
    EXPECT_TRUE(fields->section("absent"));  // empty: the defaults stay
    EXPECT_FALSE(fields->section("bad"));    // another type: the caller reports it
    // The list has three elements, but the 3 is no object and is skipped, which leaves two.
    EXPECT_EQ(fields->objects("list").size(), 2u);
    EXPECT_TRUE(fields->objects("store").empty());
}

TEST(JsonFieldsTest, RefusesWhatIsNotAnObject) {
    // Besides other JSON types, this covers an object cut short, text after the object, a trailing
    // comma and a raw line break inside a string.
    for (const char* text : {"", "   ", "null", "[1,2]", "42", "\"text\"", "<html>500</html>", "{\"a\":", "{} {}",
                             "{\"SingularAPIKey\":\"KEY-7f3a\",}", "{\"a\":\"KEY-7f3a\n\"}"}) {
        std::string error;
        EXPECT_FALSE(JsonFields::parseObject(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find("KEY"), std::string::npos) << error;  // the reason never quotes the text
    }
}

TEST(JsonFieldsTest, DeepNestingIsRefusedWithoutCrashing) {
    // Builds an object around the given number of arrays, so the whole is one level deeper than
    // depth.
    const auto nested = [](int depth) {
        return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // kMaxDepth - 1 arrays and the object make exactly kMaxDepth levels, the deepest document
    // accepted.
    EXPECT_TRUE(JsonFields::parseObject(nested(JsonFields::kMaxDepth - 1)));
    std::string error;
    // A parser that recursed a million levels would exhaust the stack, so the limit has to act
    // during parsing and not afterwards.
    EXPECT_FALSE(JsonFields::parseObject(nested(1'000'000), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    EXPECT_FALSE(JsonFields::parseObject(std::string(1'000'000, '[')));
}

}  // namespace
