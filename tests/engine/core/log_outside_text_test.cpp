/*
 * Checks how text from outside is made fit for one log line: control characters, line separators
 * and malformed bytes become visible escapes, readable UTF-8 passes through, and long text is cut
 * with a count of the bytes left out.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using engine::Log;

TEST(LogOutsideTextTest, NothingInTheTextCanEndTheLineOrForgeAnother) {
    struct Case {
        const char* name;
        std::string text;
        std::string logged;
    };
    // The zero-byte case gives its length of 3 because a plain literal would end at the zero. Some
    // literals are split in two so that a following b or c is not read as another hex digit.
    const Case cases[] = {
        {"plain JSON stays as it came", R"({ "URL" : "x\n",  "Time" : 3 })", R"({ "URL" : "x\n",  "Time" : 3 })"},
        {"a forged line", "oops\n[engine] stored settings: forged line", "oops\\n[engine] stored settings: forged line"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"terminal escape codes", "\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"a zero byte", std::string("a\0b", 3), "a\\x00b"},
        {"UTF-8 stays", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x80"},
        {"C1 controls and line separators", "a\xc2\x85" "b\xe2\x80\xa8" "c\xe2\x80\xa9", "a\\u0085b\\u2028c\\u2029"},
        {"bytes that are not UTF-8", "\xff\xfe ok \xc3", "\\xff\\xfe ok \\xc3"},
        {"an overlong form and a surrogate", "\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},
    };
    for (const Case& entry : cases) EXPECT_EQ(Log::outsideText(entry.text), entry.logged) << entry.name;
}

TEST(LogOutsideTextTest, ALongTextIsCutWithANoteOfWhatWasLeftOut) {
    const std::string exact(Log::kMaxOutsideText, 'a');
    EXPECT_EQ(Log::outsideText(exact), exact);

    const std::string longer = exact + std::string(10000, 'b');
    EXPECT_EQ(Log::outsideText(longer), exact + "... [10000 more bytes cut]");

    // Escapes count towards the cap and are never split.
    const std::string newlines(5000, '\n');
    const std::string cut = Log::outsideText(newlines);
    EXPECT_EQ(cut.substr(0, 6), "\\n\\n\\n");
    EXPECT_EQ(cut.find('\n'), std::string::npos);
    // Each newline becomes two characters, so 2048 of them fill 4096. The note counts bytes of the
    // original text: 5000 - 2048 = 2952.
    EXPECT_EQ(cut, [] {
        std::string shown;
        for (int i = 0; i < 2048; ++i) shown += "\\n";
        return shown + "... [2952 more bytes cut]";
    }());
}

}  // namespace
