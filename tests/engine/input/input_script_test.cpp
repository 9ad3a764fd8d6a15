/*
 * Feeds small scripts to InputScript::parse and InputScript::load and checks the events they give
 * or the error text they leave. A script line holds a frame number, a word for the event and its
 * arguments; a # starts a comment, and blank lines matter only to the line count. Tests of good
 * input mostly go through parsed(), while tests of bad input call parse or load directly and
 * compare the error string. Expected messages and limits are spelt out literally, so a change of
 * wording or of a limit in the parser has to be made here too.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace {

using engine::InputScript;
using engine::ScriptedEvent;
using Kind = ScriptedEvent::Kind;

// ASSERT macros return from the function without a value, which a helper with a result cannot do,
// so this one uses EXPECT and goes on with an empty script. A caller that indexes events therefore
// has to ASSERT their number first.
InputScript parsed(std::string_view text) {
    std::string error;
    auto script = InputScript::parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

TEST(InputScriptTest, ReadsEveryEventKind) {
    // Spacing is varied on purpose among the plain lines: a trailing comment, a leading tab, a
    // CRLF line end and an empty line must all leave the events unchanged.
    const InputScript script = parsed(
        "# a run\n"
        "1 down 10 20\n"
        "2 move 11.5 -3   # drag\n"
        "3 up 12 21\n"
        "4 down1 5 6\n"
        "5 up1 5 6\n"
        "\t6 key Escape down\r\n"
        "7 key Left up\n"
        "8 tilt 0.25 -1 0\n"
        "9 click Camera Scoring\n"
        "10 click /Canvas/Menu/PlayButton\n"
        "\n"
        "11 quit\n");
    const auto& events = script.events();
    ASSERT_EQ(events.size(), 11u);
    const Kind kinds[] = {Kind::PointerDown,   Kind::PointerMove, Kind::PointerUp, Kind::SecondaryDown,
                          Kind::SecondaryUp,   Kind::Key,         Kind::Key,       Kind::Tilt,
                          Kind::Click,         Kind::Click,       Kind::Quit};
    // Events are numbered from frame 1 in the script, so index i must hold frame i + 1.
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, kinds[i]) << i;
        EXPECT_EQ(events[i].frame, static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(events[0].line, 2);
    // A pointer event carries only X and Y, so the third component stays 0.
    EXPECT_EQ(events[1].values, engine::Vec3(11.5f, -3, 0));
    EXPECT_EQ(events[5].name, "Escape");
    EXPECT_TRUE(events[5].keyDown);
    EXPECT_FALSE(events[6].keyDown);
    EXPECT_EQ(events[7].values, engine::Vec3(0.25f, -1, 0));
    // A click takes the rest of the line as its name, so a name with a space in it needs no
    // quotes.
    EXPECT_EQ(events[8].name, "Camera Scoring");
    EXPECT_EQ(events[9].name, "/Canvas/Menu/PlayButton");
    EXPECT_EQ(events[10].line, 13);
}

TEST(InputScriptTest, ReadsGlContextLines) {
    const InputScript script = parsed("3 gl lose\n4 gl restore\n");
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].kind, Kind::GlLose);
    EXPECT_EQ(script.events()[1].kind, Kind::GlRestore);
}

TEST(InputScriptTest, ReadsTheLifeCycleAndOrientationWords) {
    const InputScript script = parsed(
        "1 app background\n2 app foreground\n3 app lowmemory\n4 app terminate\n"
        "5 orientation portrait\n6 orientation landscape-left\n7 orientation landscape-right\n");
    const std::pair<Kind, const char*> expected[] = {
        {Kind::App, "background"},          {Kind::App, "foreground"},          {Kind::App, "lowmemory"},
        {Kind::App, "terminate"},           {Kind::Orientation, "portrait"}, {Kind::Orientation, "landscape-left"},
        {Kind::Orientation, "landscape-right"},
    };
    // The loop below indexes both lists by i, so a differing size has to end the test here.
    ASSERT_EQ(script.events().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(script.events()[i].kind, expected[i].first) << i;
        EXPECT_EQ(script.events()[i].name, expected[i].second) << i;
    }
}

TEST(InputScriptTest, EventsOfAFrameKeepScriptOrderWhateverTheLineOrder) {
    // Frames run 5, 2, 5, 2, so lines need not be sorted by frame. Within one frame the order of
    // the lines decides: down before up at 5, and the move to 3 before the move to 4 at 2.
    const InputScript script = parsed("5 down 1 1\n2 move 3 3\n5 up 2 2\n2 move 4 4\n");
    const auto atFive = script.eventsAt(5);
    ASSERT_EQ(atFive.size(), 2u);
    EXPECT_EQ(atFive[0].kind, Kind::PointerDown);
    EXPECT_EQ(atFive[1].kind, Kind::PointerUp);
    ASSERT_EQ(script.eventsAt(2).size(), 2u);
    EXPECT_EQ(script.eventsAt(2)[1].values.x, 4);
    // Frame 3 lies between scripted frames and 99 after the last one; neither is an error, both
    // give no events.
    EXPECT_TRUE(script.eventsAt(3).empty());
    EXPECT_TRUE(script.eventsAt(99).empty());
    EXPECT_TRUE(parsed("").events().empty());
    EXPECT_TRUE(parsed("# only a comment\n\n").events().empty());
}

TEST(InputScriptTest, ABadLineIsNamedInTheError) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 1 1\n\n3 jump\n", "line 3: unknown event 'jump'"},
        {"x down 1 1", "line 1: the frame must be a whole number from 1 up, not 'x'"},
        {"0 quit", "line 1: the frame must be a whole number from 1 up, not '0'"},
        {"-4 quit", "line 1: the frame must be a whole number from 1 up, not '-4'"},
        {"2.5 quit", "line 1: the frame must be a whole number from 1 up, not '2.5'"},
        {"7", "line 1: an event must follow the frame"},
        {"1 down 3", "line 1: 'down' needs X Y"},
        {"1 move 3 abc", "line 1: 'move' needs X Y, and 'abc' is not a number"},
        {"1 move 3 nan", "line 1: 'move' needs X Y, and 'nan' is not a number"},
        {"1 tilt 0 0", "line 1: 'tilt' needs AX AY AZ"},
        {"1 key Space", "line 1: 'key' needs NAME down|up"},
        {"1 key Space sideways", "line 1: 'key' needs NAME down|up"},
        {"1 click", "line 1: 'click' needs the name or path of a control"},
        {"1 gl", "line 1: 'gl' needs lose|restore"},
        {"1 gl sleep", "line 1: 'gl' needs lose|restore"},
        {"1 gl lose now", "line 1: unexpected 'now' after 'gl'"},
        {"1 click # nothing", "line 1: 'click' needs the name or path of a control"},
        {"1 quit now", "line 1: unexpected 'now' after 'quit'"},
        {"1 up 1 2 3", "line 1: unexpected '3' after 'up'"},
        {"1 Quit", "line 1: unknown event 'Quit'"},
        {"1 app", "line 1: 'app' needs background|foreground|lowmemory|terminate"},
        {"1 app sleep", "line 1: 'app' needs background|foreground|lowmemory|terminate"},
        {"1 app background now", "line 1: unexpected 'now' after 'app'"},
        {"1 orientation landscape", "line 1: 'orientation' needs portrait|landscape-left|landscape-right"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(InputScriptTest, LoadNamesTheFileInItsErrors) {
    const TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::load(folder / "absent.txt", error));
    // A file that cannot be read has no line to name, so the message ends with the path; a parse
    // error, as below, gets the path put in front of parse's own message.
    EXPECT_EQ(error, "cannot read " + (folder / "absent.txt").string());

    TemporaryFolder::write(folder / "script.txt", "1 down 2 3\n2 fly\n");
    EXPECT_FALSE(InputScript::load(folder / "script.txt", error));
    EXPECT_EQ(error, (folder / "script.txt").string() + ": line 2: unknown event 'fly'");

    TemporaryFolder::write(folder / "good.txt", "3 quit\n");
    // The error string still holds the message of the previous call, so success is judged by the
    // result and not by an empty error.
    const auto script = InputScript::load(folder / "good.txt", error);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->eventsAt(3).size(), 1u);
}

}  // namespace

namespace {

// A hostile script costs a bounded error message and a bounded read, whatever it holds.
TEST(InputScriptTest, HostileScriptsAreRefusedCheaply) {
    const std::string longWord(4000, 'x');
    std::string error;
    // The word is quoted only in part, with its full length after it, so the message does not grow
    // with the script.
    EXPECT_FALSE(InputScript::parse("1 " + longWord, error));
    EXPECT_EQ(error, "line 1: unknown event 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (4000 characters)");
    EXPECT_FALSE(InputScript::parse("2 quit\n1 move 3 " + std::string(3000, '7') + "z\n", error));
    EXPECT_LT(error.size(), 200u) << error;
    EXPECT_EQ(error.rfind("line 2: 'move' needs X Y, and '777", 0), 0u) << error;

    // The text "1 click " takes 8 characters, so with a limit of 4096 there are 4088 of B and the
    // line is exactly as long as allowed.
    const std::string atTheLimit = "1 click " + std::string(engine::InputScript::kLongestLine - 8, 'B');
    EXPECT_TRUE(InputScript::parse(atTheLimit, error)) << error;
    // One more B makes 4097 characters. The short line in front shows that the limit applies to a
    // line and not to the whole text.
    EXPECT_FALSE(InputScript::parse("1 quit\n" + atTheLimit + "B\n", error));
    EXPECT_EQ(error, "line 2: longer than 4096 characters");
}

TEST(InputScriptTest, LoadReadsOnlyARegularFileOfBoundedSize) {
    const TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::load(folder.path(), error));
    EXPECT_EQ(error, folder.path().string() + ": not a regular file");
    // Reading this device never reaches an end, so it has to be refused by its file type before
    // any attempt to read it whole.
    EXPECT_FALSE(InputScript::load("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero: not a regular file");

    // Comment lines alone make a valid script, so the size is the only reason left to refuse this
    // file.
    std::string comments;
    while (comments.size() <= engine::InputScript::kLargestFile) comments += "# padding padding padding\n";
    TemporaryFolder::write(folder / "huge.txt", comments);
    EXPECT_FALSE(InputScript::load(folder / "huge.txt", error));
    EXPECT_EQ(error, (folder / "huge.txt").string() + ": larger than 4194304 bytes");
}

}  // namespace
