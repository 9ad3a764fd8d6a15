#include "engine/net/json_fields.h"

#include <gtest/gtest.h>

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

TEST(JsonFieldsTest, RefusesWhatIsNotAnObject) {
    for (const char* text : {"", "   ", "null", "[1,2]", "42", "\"text\"", "<html>500</html>", "{\"a\":", "{} {}",
                             "{\"SingularAPIKey\":\"KEY-7f3a\",}", "{\"a\":\"KEY-7f3a\n\"}"}) {
        std::string error;
        EXPECT_FALSE(JsonFields::parseObject(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find("KEY"), std::string::npos) << error;  // the reason never quotes the text
    }
}

TEST(JsonFieldsTest, DeepNestingIsRefusedWithoutCrashing) {
    const auto nested = [](int depth) {
        return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    EXPECT_TRUE(JsonFields::parseObject(nested(JsonFields::kMaxDepth - 1)));
    std::string error;
    EXPECT_FALSE(JsonFields::parseObject(nested(1'000'000), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    EXPECT_FALSE(JsonFields::parseObject(std::string(1'000'000, '[')));
}

}  // namespace
