/*
 * Checks that SecretMask replaces the values of named keys in JSON-like text with *** and leaves
 * every other byte as it was. The text may be cut off or malformed, so it cannot simply be parsed
 * and written again. When a name turns up where its value cannot be located, apply returns no text
 * at all, which the second test covers.
 */
#include "engine/net/secret_mask.h"

#include <gtest/gtest.h>

namespace {

const engine::SecretMask kSecrets{"SingularAPIKey", "SingularSecretKey"};

TEST(SecretMaskTest, HidesTheValuesInPlaceWhateverShapeTheTextHas) {
    struct Case {
        const char* name;
        std::string text;
        std::string masked;
    };
    const Case cases[] = {
        {"a clean document keeps its spacing", R"({ "SingularAPIKey" : "KEY-7f3a",  "Time" : 3 })",
         R"({ "SingularAPIKey" : "***",  "Time" : 3 })"},
        {"a trailing comma", R"({"SingularAPIKey": "KEY-7f3a", "SingularSecretKey": "SECRET-91bc", "Time": 3,})",
         R"({"SingularAPIKey": "***", "SingularSecretKey": "***", "Time": 3,})"},
        {"cut off inside the secret", R"({"Time":3,"SingularSecretKey":"SECRET-9)", R"({"Time":3,"SingularSecretKey":"***)"},
        {"cut off after the colon", R"({"SingularAPIKey":)", R"({"SingularAPIKey":)"},
        {"an array of objects", R"([{"SingularAPIKey":"a"},{"SingularAPIKey":"b"}])",
         R"([{"SingularAPIKey":"***"},{"SingularAPIKey":"***"}])"},
        {"nested keys", R"({"outer":{"SingularSecretKey":"s","x":1}})", R"({"outer":{"SingularSecretKey":"***","x":1}})"},
        {"a value that is not a string", R"({"SingularAPIKey":{"nested":["KEY",{"a":"}"}]},"Time":1})",
         R"({"SingularAPIKey":***,"Time":1})"},
        {"a number", R"({"SingularAPIKey":12345,"Time":1})", R"({"SingularAPIKey":***,"Time":1})"},
        {"escaped quotes inside the secret", R"({"SingularAPIKey":"a\"b\\","Time":1})", R"({"SingularAPIKey":"***","Time":1})"},
        {"a key spelt with escapes", R"({"Singular\u0041PIKey":"KEY"})", R"({"Singular\u0041PIKey":"***"})"},
        {"trailing text", R"({"SingularAPIKey":"KEY"} and more)", R"({"SingularAPIKey":"***"} and more)"},
        {"bytes that are not UTF-8", "{\"SingularAPIKey\":\"K\xff\xfe\",\"URL\":\"\xc3\"}",
         "{\"SingularAPIKey\":\"***\",\"URL\":\"\xc3\"}"},
        {"a forged line stays for the log to escape", "{\"URL\":\"x\n[engine] forged\",\"SingularAPIKey\":\"K\"}",
         "{\"URL\":\"x\n[engine] forged\",\"SingularAPIKey\":\"***\"}"},
        {"no secrets at all", "<html>busy</html>", "<html>busy</html>"},
        {"empty", "", ""},
    };
    for (const Case& entry : cases) {
        const auto masked = kSecrets.apply(entry.text);
        // ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(masked) << entry.name;
        EXPECT_EQ(*masked, entry.masked) << entry.name;
    }
}

// Refusal is the cautious answer: a name is present, but not as a complete quoted key followed by
// a colon. Compare the text cut off after the colon above, which passes because the key is
// complete and no value follows.
TEST(SecretMaskTest, ATextWhereANameCannotBeVouchedForIsRefused) {
    for (const char* text : {
             R"({SingularAPIKey: "KEY"})",                    // not quoted
             R"({'SingularAPIKey': 'KEY'})",                  // single quotes
             R"({"OldSingularAPIKey": "KEY"})",               // inside another key
             R"({"URL": "SingularSecretKey=SECRET"})",        // inside a value
             R"({"SingularAPIKey" "KEY"})",                   // no colon
             R"({"SingularAPIKey)",                           // cut off inside the key
         })
        EXPECT_FALSE(kSecrets.apply(text)) << text;
}

}  // namespace
