/*
 * Reads a script of timed input events from text or a file and hands them out frame by frame.
 * Loading bounds the file, then parsing cuts it into lines, drops comments and blanks and gives
 * each remaining line to a reader that takes words off its front: frame, event, arguments. The
 * first bad line ends the parse with its number and no script. The finished events are sorted by
 * frame, which the lookup relies on.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace engine {

namespace {

using Kind = ScriptedEvent::Kind;

// The carriage return counts as blank, so lines ending in CR LF read the same as those ending in
// LF.
constexpr std::string_view kBlank = " \t\r";

// A bad word is quoted in the error only this far: a hostile script must not make the message huge.
constexpr std::size_t kQuotedLength = 40;

// A word of 41 characters comes out as its first 40, followed by dots and "(41 characters)".
std::string quoted(std::string_view word) {
    if (word.size() <= kQuotedLength) return "'" + std::string(word) + "'";
    return "'" + std::string(word.substr(0, kQuotedLength)) + "...' (" + std::to_string(word.size()) + " characters)";
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Splits off the first word of the text.
std::string_view nextWord(std::string_view& text) {
    text = trim(text);
    const auto end = std::min(text.find_first_of(kBlank), text.size());
    const std::string_view word = text.substr(0, end);
    // Trimming the remainder too means that an empty text proves no word is left. From "5 down 10
    // 20" the word is "5" and "down 10 20" stays.
    text = trim(text.substr(end));
    return word;
}

struct EventName {
    std::string_view word;
    Kind kind;
    int numbers;  // how many numbers follow it
};

// Events with 0 numbers may still take words, which are read separately by kind. 'gl' starts as
// GlLose until readGl settles which of the two it is. Where numbers follow there are 2 or 3, the
// two cases that readNumber's usage text tells apart.
constexpr EventName kEvents[] = {
    {"down", Kind::PointerDown, 2},    {"move", Kind::PointerMove, 2}, {"up", Kind::PointerUp, 2},
    {"down1", Kind::SecondaryDown, 2}, {"up1", Kind::SecondaryUp, 2},  {"key", Kind::Key, 0},
    {"tilt", Kind::Tilt, 3},           {"click", Kind::Click, 0},     {"gl", Kind::GlLose, 0},
    {"quit", Kind::Quit, 0},           {"app", Kind::App, 0},         {"orientation", Kind::Orientation, 0},
};

// The one word that may follow an event, with the usage shown when it is something else.
struct WordChoice {
    Kind kind;
    std::initializer_list<std::string_view> words;
    std::string_view usage;
};

const WordChoice kChoices[] = {
    {Kind::App, {"background", "foreground", "lowmemory", "terminate"}, "'app' needs background|foreground|lowmemory|terminate"},
    {Kind::Orientation, {"portrait", "landscape-left", "landscape-right"},
     "'orientation' needs portrait|landscape-left|landscape-right"},
};

// Reads one line's event; answers an error message without the line number, or nothing.
class LineReader {
public:
    LineReader(std::string_view text, ScriptedEvent& event) : rest_(text), event_(event) {}

    std::optional<std::string> read() {
        const std::string_view frame = nextWord(rest_);
        const auto [end, failed] = std::from_chars(frame.data(), frame.data() + frame.size(), event_.frame);
        // The whole word must be used up: "12x" parses as 12 but stops at the x and is refused, as
        // are "0" and a number too large for the field.
        if (failed != std::errc() || end != frame.data() + frame.size() || event_.frame < 1)
            return "the frame must be a whole number from 1 up, not " + quoted(frame);
        const std::string_view word = nextWord(rest_);
        if (word.empty()) return std::string("an event must follow the frame");
        const auto name = std::find_if(std::begin(kEvents), std::end(kEvents), [&](const EventName& candidate) {
            return candidate.word == word;
        });
        if (name == std::end(kEvents)) return "unknown event " + quoted(word);
        event_.kind = name->kind;
        if (auto error = readArguments(*name)) return error;
        // The arguments have been taken by now, so "3 quit now" fails on 'now'. A click has
        // already emptied the rest.
        if (!rest_.empty()) return "unexpected " + quoted(rest_) + " after '" + std::string(word) + "'";
        return std::nullopt;
    }

private:
    std::optional<std::string> readArguments(const EventName& name) {
        for (int i = 0; i < name.numbers; ++i)
            if (auto error = readNumber(name, event_.values[i])) return error;
        if (name.kind == Kind::Key) return readKey();
        if (name.kind == Kind::GlLose) return readGl();
        for (const WordChoice& choice : kChoices)
            if (choice.kind == name.kind) return readChoice(choice);
        if (name.kind == Kind::Click) {
            // Object names may hold spaces ("Camera Scoring"): the rest of the line is the name.
            event_.name = std::string(rest_);
            rest_ = {};
            if (event_.name.empty()) return std::string("'click' needs the name or path of a control");
        }
        return std::nullopt;
    }

    std::optional<std::string> readNumber(const EventName& name, float& number) {
        const std::string_view word = nextWord(rest_);
        const std::string usage = "'" + std::string(name.word) + "' needs " + (name.numbers == 3 ? "AX AY AZ" : "X Y");
        if (word.empty()) return usage;
        const auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars accepts "inf" and "nan", so finiteness is checked separately; "1e99" already
        // fails as out of range for a float.
        if (failed != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            return usage + ", and " + quoted(word) + " is not a number";
        return std::nullopt;
    }

    std::optional<std::string> readKey() {
        const std::string_view key = nextWord(rest_);
        const std::string_view state = nextWord(rest_);
        if (key.empty() || (state != "down" && state != "up")) return std::string("'key' needs NAME down|up");
        event_.name = std::string(key);
        event_.keyDown = state == "down";
        return std::nullopt;
    }

    std::optional<std::string> readGl() {
        const std::string_view what = nextWord(rest_);
        if (what != "lose" && what != "restore") return std::string("'gl' needs lose|restore");
        event_.kind = what == "lose" ? Kind::GlLose : Kind::GlRestore;
        return std::nullopt;
    }

    std::optional<std::string> readChoice(const WordChoice& choice) {
        const std::string_view word = nextWord(rest_);
        if (std::find(choice.words.begin(), choice.words.end(), word) == choice.words.end())
            return std::string(choice.usage);
        event_.name = std::string(word);
        return std::nullopt;
    }

    std::string_view rest_;
    ScriptedEvent& event_;
};

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        const auto newline = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(std::min(newline + 1, text.size()));
        ++number;
        // Measured before the comment is cut off, so a long comment counts too.
        if (line.size() > kLongestLine) {
            error = "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestLine) + " characters";
            return std::nullopt;
        }
        // A '#' cuts the line wherever it stands, even inside a click's name. Skipped lines have
        // been counted already, so the numbers in errors match the text.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        ScriptedEvent event;
        event.line = number;
        if (auto problem = LineReader(line, event).read()) {
            error = "line " + std::to_string(number) + ": " + *problem;
            return std::nullopt;
        }
        script.events_.push_back(std::move(event));
    }
    // Lines may come in any order of frames; the stable sort keeps the written order within a
    // frame. With frames 5 (down), 2 (key), 5 (up) the result is key, down, up, so the press still
    // precedes the release.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

// Only a regular file of bounded size is read, and never more of it than the bound: a device
// (/dev/zero) or a file that grows while it is read cannot make the reader eat memory.
std::optional<InputScript> InputScript::load(const std::filesystem::path& file, std::string& error) {
    // Given an error code, the query reports a failure through it instead of throwing.
    std::error_code failed;
    const auto status = std::filesystem::status(file, failed);
    if (failed || !std::filesystem::exists(status)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = file.string() + ": not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string text;
    char chunk[64 * 1024];
    // The last, short read fails but still delivers bytes, so the byte count decides, not the
    // stream's state. The loop ends once the text passes the bound, which the check below turns
    // into an error.
    while (text.size() <= kLargestFile && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestFile) {
        error = file.string() + ": larger than " + std::to_string(kLargestFile) + " bytes";
        return std::nullopt;
    }
    auto script = parse(text, error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::span<const ScriptedEvent> InputScript::eventsAt(std::int64_t frame) const {
    // Needs the order set up by parse. With frames 2, 5, 5, 9, asking for 5 gives the two middle
    // events and asking for 6 an empty span. The span points into events_, so it holds only while
    // this script lives unchanged.
    const auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                        [](const ScriptedEvent& event, std::int64_t at) { return event.frame < at; });
    const auto last = std::upper_bound(first, events_.end(), frame,
                                       [](std::int64_t at, const ScriptedEvent& event) { return at < event.frame; });
    return {first, last};
}

}  // namespace engine
