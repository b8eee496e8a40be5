/*
 * Checks how typed values are read out of a JSON document and how a bad one is reported. A read
 * gives the field's value, gives the caller's fallback where the field is missing, or throws a
 * ContentError naming the file and the path to the fault, such as teams[0].gold. A table of bad
 * documents pins those messages down word for word. A second group gives the same text to
 * ContentReader::Parse and to nlohmann's parser, comparing values where nlohmann accepts it and
 * expecting an error where it does not. The nesting limit is tested on both sides.
 */
#include "platform/ContentReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "../CaseNames.h"

namespace engine {
namespace {

using nlohmann::json;

enum class Kind { Archer, Giant };
// The order of the entries shows: the error for an unknown value lists the names as "Archer,
// Giant".
const ContentReader::EnumTable<Kind> KINDS = {{"Archer", Kind::Archer}, {"Giant", Kind::Giant}};
// The same table as a constexpr array, the form tables shared between readers take.
constexpr std::pair<std::string_view, Kind> KIND_ARRAY[] = {{"Archer", Kind::Archer}, {"Giant", Kind::Giant}};

// Wraps a document under the file name that the expected messages below repeat. The tests keep the
// document in a local that outlives its readers, so none of them leans on a reader keeping a copy.
ContentReader Reader(const json& document) { return {document, "Levels/Level3.json"}; }

// Each fallback given for a present field differs from the value in the document (2 against 9,
// false against true), so a read that ignored the field would fail here.
TEST(ContentReaderTest, ReadsPresentFieldsAndDefaultsForMissingOnes) {
    json document = json::parse(R"({
        "speed": 2, "ratio": 0.25, "count": 3.0, "alive": false, "name": "Ann",
        "tint": "#ff000080", "at": [1.5, -2], "to": {"x": 3, "y": 4}, "kind": "Giant",
        "team": {"gold": 10}, "names": ["a", "b"]
    })");
    ContentReader r = Reader(document);
    EXPECT_EQ(r.Float("speed", 9), 2.0f);
    EXPECT_EQ(r.RequireFloat("ratio"), 0.25f);
    // The file says 3.0, which still counts as an integer because it has no fraction; 2.5 is
    // refused in the error table.
    EXPECT_EQ(r.Int("count", 9), 3);
    EXPECT_FALSE(r.Bool("alive", true));
    EXPECT_EQ(r.String("name", "x"), "Ann");
    // The last two hex digits are the alpha: 80 is 128, so 128/255 and not exactly one half.
    EXPECT_EQ(r.Color("tint", {}), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(r.Vec2("at", {}), Vec2(1.5f, -2));
    EXPECT_EQ(r.RequireVec2("to"), Vec2(3, 4));
    EXPECT_EQ(r.Enum("kind", KINDS, Kind::Archer), Kind::Giant);
    EXPECT_EQ(r.Child("team").RequireInt("gold"), 10);
    ASSERT_EQ(r.Array("names").size(), 2u);
    EXPECT_EQ(r.Array("names")[1].AsString(), "b");

    EXPECT_EQ(r.Float("missing", 1.5f), 1.5f);
    EXPECT_EQ(r.Int("missing", -4), -4);
    EXPECT_TRUE(r.Bool("missing", true));
    EXPECT_EQ(r.String("missing", "none"), "none");
    EXPECT_EQ(r.Color("missing", Color(0, 1, 0)), Color(0, 1, 0));
    EXPECT_EQ(r.Vec2("missing", Vec2(7, 8)), Vec2(7, 8));
    EXPECT_EQ(r.Enum("missing", KINDS, Kind::Archer), Kind::Archer);
    EXPECT_EQ(r.RequireEnum("kind", KIND_ARRAY), Kind::Giant);
    EXPECT_EQ(r.Enum("missing", KIND_ARRAY, Kind::Giant), Kind::Giant);
    // A missing child still gives a reader, and so does a child of that one, so optional sections
    // can be chained without a check at each step and end in the fallback, 5.
    EXPECT_EQ(r.Child("missing").Child("deeper").Int("gold", 5), 5);
    EXPECT_TRUE(r.Array("missing").empty());
    EXPECT_TRUE(r.Has("alive"));
    EXPECT_FALSE(r.Has("missing"));
}

// Both bounds belong to the range: 0 passes for 0 to 1, 16 passes for 1 to 16, and 256 passes for
// 1 to 256. The range is held against values found in the file and not against the fallback.
TEST(ContentReaderTest, RangedReadsAcceptTheBoundsAndLeaveTheFallbackAlone) {
    json document = json::parse(R"({"low": 0, "mix": 0.95, "bits": 16, "whole": 3.0, "notes": [[256]]})");
    ContentReader r = Reader(document);
    EXPECT_EQ(r.Float("low", 9, 0, 1), 0.0f);
    // 0.95 in the file is a little above 0.95f as a double; it must still pass the float limit.
    EXPECT_EQ(r.Float("mix", 0, 0, 0.95f), 0.95f);
    EXPECT_EQ(r.Int("bits", 1, 1, 16), 16);
    EXPECT_EQ(r.Int("whole", 1, 1, 16), 3);
    EXPECT_EQ(r.Array("notes")[0].AsArray()[0].AsFloat(1, 256), 256.0f);
    // A default may sit outside the range: "no duration" is 0 where a given one must be above 0.
    EXPECT_EQ(r.Float("missing", 0, 0.001f, 60), 0.0f);
    EXPECT_EQ(r.Int("missing", -1, 1, 16), -1);
}

// The list says what may be present, not what must be: "release" is absent and nothing is thrown.
// "comment" passes without being listed, so any object can carry a note. An empty object passes
// even an empty list.
TEST(ContentReaderTest, AllowOnlyAcceptsTheListedFieldsAndComments) {
    json document = json::parse(R"({"attack": 0.1, "comment": "a soft start", "decay": 0.2})");
    EXPECT_NO_THROW(Reader(document).AllowOnly({"attack", "decay", "release"}));
    json empty = json::object();
    EXPECT_NO_THROW(Reader(empty).AllowOnly({}));
}

// Elements have no field name, so they are read with the As forms, and their index is added to the
// path: the second value of the first note is notes[0][1]. An empty inner array gives an empty
// vector rather than an error. A point may be written as a pair or as an object with x and y.
TEST(ContentReaderTest, ElementsOfArraysOfArraysAndPoints) {
    json document = json::parse(R"({"notes": [[0.5, "C4"], []], "points": [[1, 2], {"x": 3, "y": 4}]})");
    ContentReader r = Reader(document);
    std::vector<ContentReader> first = r.Array("notes")[0].AsArray();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].AsFloat(), 0.5f);
    EXPECT_EQ(first[1].AsString(), "C4");
    EXPECT_EQ(first[1].Path(), "notes[0][1]");
    EXPECT_TRUE(r.Array("notes")[1].AsArray().empty());
    std::vector<ContentReader> points = r.Array("points");
    EXPECT_EQ(points[0].AsVec2(), Vec2(1, 2));
    EXPECT_EQ(points[1].AsVec2(), Vec2(3, 4));
}

TEST(ContentReaderTest, NestedReadersExtendThePath) {
    json document = json::parse(R"({"waves": [{"units": []}, {"units": [{"kind": "Archer"}]}]})");
    // The readers along this chain are temporaries, gone at the end of the statement. The one kept
    // must therefore hold its file, path and value without leaning on them.
    ContentReader unit = Reader(document).Array("waves")[1].Array("units")[0];
    EXPECT_EQ(unit.File(), "Levels/Level3.json");
    EXPECT_EQ(unit.Path(), "waves[1].units[0]");
    // There is no "stats" in the document; a reader for a missing child still knows the path it
    // would have had.
    EXPECT_EQ(unit.Child("stats").Path(), "waves[1].units[0].stats");
    EXPECT_EQ(Reader(document).Keys(), std::vector<std::string>{"waves"});
}

// One row of the error table: the document, the read that has to throw on it, and the whole
// message expected, file name included.
struct BadCase {
    const char* document;
    std::function<void(const ContentReader&)> read;
    const char* message;
};

class ContentReaderErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(ContentReaderErrorTest, NamesFileAndFieldPath) {
    json document = json::parse(GetParam().document);
    try {
        GetParam().read(Reader(document));
        // Reached only when the read returned. An exception of another type is not caught below,
        // and GoogleTest reports it as a failure of the case.
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
        EXPECT_EQ(error.file(), "Levels/Level3.json");
    }
}

// The integer rows sit just past the edges of int: -2147483649 is one below its minimum. 1e39 fits
// a double but not a float, whose largest value is about 3.4e38. The type is checked before the
// range, so "loud" and 4.5 are reported as the wrong type even where bounds are given. A point of
// the wrong length is reported as a whole, while a bad coordinate is reported by its index, as in
// a.pos[1].
INSTANTIATE_TEST_SUITE_P(Table, ContentReaderErrorTest, testing::Values(
    BadCase{R"({"teams": [{"gold": "lots"}]})",
            [](const ContentReader& r) { r.Array("teams")[0].Float("gold", 0); },
            "Levels/Level3.json: teams[0].gold: expected a number, got string"},
    BadCase{R"({"speed": null})", [](const ContentReader& r) { r.Float("speed", 1); },
            "Levels/Level3.json: speed: expected a number, got null"},
    BadCase{R"({"speed": 1e39})", [](const ContentReader& r) { r.Float("speed", 1); },
            "Levels/Level3.json: speed: number 1e+39 is out of range"},
    BadCase{R"({})", [](const ContentReader& r) { r.RequireFloat("speed"); },
            "Levels/Level3.json: speed: required field is missing"},
    BadCase{R"({"count": 2.5})", [](const ContentReader& r) { r.Int("count", 0); },
            "Levels/Level3.json: count: expected an integer, got 2.5"},
    BadCase{R"({"count": 3000000000})", [](const ContentReader& r) { r.Int("count", 0); },
            "Levels/Level3.json: count: integer 3000000000 is out of range"},
    BadCase{R"({"count": -2147483649})", [](const ContentReader& r) { r.Int("count", 0); },
            "Levels/Level3.json: count: integer -2147483649 is out of range"},
    BadCase{R"({"count": "3"})", [](const ContentReader& r) { r.Int("count", 0); },
            "Levels/Level3.json: count: expected an integer, got string"},
    BadCase{R"({"flag": "yes"})", [](const ContentReader& r) { r.Bool("flag", false); },
            "Levels/Level3.json: flag: expected true or false, got string"},
    BadCase{R"({"name": 4})", [](const ContentReader& r) { r.String("name", ""); },
            "Levels/Level3.json: name: expected a string, got number"},
    BadCase{R"({"tint": "red"})", [](const ContentReader& r) { r.Color("tint", {}); },
            R"(Levels/Level3.json: tint: expected a colour "#rrggbb" or "#rrggbbaa", got "red")"},
    BadCase{R"({"tint": "#12345"})", [](const ContentReader& r) { r.Color("tint", {}); },
            R"(Levels/Level3.json: tint: expected a colour "#rrggbb" or "#rrggbbaa", got "#12345")"},
    BadCase{R"({"a": {"pos": [1, "x"]}})", [](const ContentReader& r) { r.Child("a").Vec2("pos", {}); },
            "Levels/Level3.json: a.pos[1]: expected a number, got string"},
    BadCase{R"({"pos": {"x": 1}})", [](const ContentReader& r) { r.Vec2("pos", {}); },
            "Levels/Level3.json: pos.y: required field is missing"},
    BadCase{R"({"pos": [1, 2, 3]})", [](const ContentReader& r) { r.Vec2("pos", {}); },
            R"(Levels/Level3.json: pos: expected [x, y] or {"x": x, "y": y}, got array)"},
    BadCase{R"({"kind": "Wizard"})", [](const ContentReader& r) { r.Enum("kind", KINDS, Kind::Archer); },
            R"(Levels/Level3.json: kind: unknown value "Wizard" (expected one of: Archer, Giant))"},
    BadCase{R"({"kind": "Wizard"})", [](const ContentReader& r) { r.RequireEnum("kind", KIND_ARRAY); },
            R"(Levels/Level3.json: kind: unknown value "Wizard" (expected one of: Archer, Giant))"},
    BadCase{R"({"kind": 3})", [](const ContentReader& r) { r.Enum("kind", KIND_ARRAY, Kind::Archer); },
            "Levels/Level3.json: kind: expected a string, got number"},
    BadCase{R"({"team": 5})", [](const ContentReader& r) { r.Child("team"); },
            "Levels/Level3.json: team: expected an object, got number"},
    BadCase{R"({"team": {}})", [](const ContentReader& r) { r.Child("team").RequireInt("gold"); },
            "Levels/Level3.json: team.gold: required field is missing"},
    BadCase{R"({"teams": {}})", [](const ContentReader& r) { r.Array("teams"); },
            "Levels/Level3.json: teams: expected an array, got object"},
    BadCase{R"({"list": [{}, 4]})", [](const ContentReader& r) { r.Array("list")[1].Int("x", 0); },
            "Levels/Level3.json: list[1]: expected an object, got number"},
    BadCase{R"({"names": [4]})", [](const ContentReader& r) { r.Array("names")[0].AsString(); },
            "Levels/Level3.json: names[0]: expected a string, got number"},
    BadCase{R"([1, 2])", [](const ContentReader& r) { r.Int("x", 0); },
            "Levels/Level3.json: expected an object, got array"},
    BadCase{R"({"echo": {"mix": 1.5}})",
            [](const ContentReader& r) { r.Child("echo").Float("mix", 0, 0, 0.95f); },
            "Levels/Level3.json: echo.mix: must be between 0 and 0.95"},
    BadCase{R"({"teams": [{"gold": -1}]})",
            [](const ContentReader& r) { r.Array("teams")[0].Float("gold", 0, 0, 100); },
            "Levels/Level3.json: teams[0].gold: must be between 0 and 100"},
    BadCase{R"({"mix": "loud"})", [](const ContentReader& r) { r.Float("mix", 0, 0, 1); },
            "Levels/Level3.json: mix: expected a number, got string"},
    BadCase{R"({"bits": 17})", [](const ContentReader& r) { r.Int("bits", 16, 1, 16); },
            "Levels/Level3.json: bits: must be between 1 and 16"},
    BadCase{R"({"bits": 0})", [](const ContentReader& r) { r.Int("bits", 16, 1, 16); },
            "Levels/Level3.json: bits: must be between 1 and 16"},
    BadCase{R"({"bits": 4.5})", [](const ContentReader& r) { r.Int("bits", 16, 1, 16); },
            "Levels/Level3.json: bits: expected an integer, got 4.5"},
    BadCase{R"({"layers": [{"envelope": {"atack": 0.1}}]})",
            [](const ContentReader& r) {
                // The path ends in the unknown field itself, so the misspelt name can be found in
                // the file, and the allowed names follow in the order given here.
                r.Array("layers")[0].Child("envelope").AllowOnly({"attack", "decay"});
            },
            "Levels/Level3.json: layers[0].envelope.atack: unknown field (expected one of: attack, decay)"},
    BadCase{R"({"list": [3]})", [](const ContentReader& r) { r.Array("list")[0].AllowOnly({"x"}); },
            "Levels/Level3.json: list[0]: expected an object, got number"},
    BadCase{R"({"notes": [[0, 1], 5]})", [](const ContentReader& r) { r.Array("notes")[1].AsArray(); },
            "Levels/Level3.json: notes[1]: expected an array, got number"},
    BadCase{R"({"notes": [[0, "C4", "x"]]})",
            [](const ContentReader& r) { r.Array("notes")[0].AsArray()[2].AsFloat(); },
            "Levels/Level3.json: notes[0][2]: expected a number, got string"},
    BadCase{R"({"notes": [[0, 300]]})",
            [](const ContentReader& r) { r.Array("notes")[0].AsArray()[1].AsFloat(1, 256); },
            "Levels/Level3.json: notes[0][1]: must be between 1 and 256"},
    BadCase{R"([0, "x"])", [](const ContentReader& r) { r.AsArray()[1].AsFloat(); },
            "Levels/Level3.json: [1]: expected a number, got string"},
    BadCase{R"({"points": [[0, 0], [1]]})", [](const ContentReader& r) { r.Array("points")[1].AsVec2(); },
            R"(Levels/Level3.json: points[1]: expected [x, y] or {"x": x, "y": y}, got array)"},
    BadCase{R"({"points": [[0, "a"]]})", [](const ContentReader& r) { r.Array("points")[0].AsVec2(); },
            "Levels/Level3.json: points[0][1]: expected a number, got string"},
    BadCase{R"({"points": [{"x": 1}]})", [](const ContentReader& r) { r.Array("points")[0].AsVec2(); },
            "Levels/Level3.json: points[0].y: required field is missing"},
    BadCase{R"({"shapes": [{}, {}]})",
            [](const ContentReader& r) { throw r.Array("shapes")[1].Error("draws nothing"); },
            "Levels/Level3.json: shapes[1]: draws nothing"}),
    [](const auto& info) {
        // The first ": " ends the file name, and the 2 added steps over it: "Levels/Level3.json:
        // speed: expected a number, got null" leaves "speed: expected a number, got null". Every
        // message in the table must contain that separator.
        const std::string_view message = info.param.message;  // the file's name, then the field and problem
        // GoogleTest needs a different name for each case, and some rows share a message, such as
        // those for 17 bits and 0 bits; the index is passed along to tell them apart.
        return casenames::CaseName(info.index, message.substr(message.find(": ") + 2));
    });

TEST(ContentReaderTest, ErrorCarriesFieldPathForCallers) {
    json document = json::parse(R"({"teams": [{"gold": "lots"}]})");
    ContentReader team = Reader(document).Array("teams")[0];
    // Error returns the exception and leaves the throwing to the caller. The field it names need
    // not exist: this team has only "gold", yet the path becomes teams[0].unit.
    ContentError error = team.Error("unit", "unknown unit \"Wizard\"");
    EXPECT_EQ(error.field(), "teams[0].unit");
    EXPECT_STREQ(error.what(), "Levels/Level3.json: teams[0].unit: unknown unit \"Wizard\"");
}

std::string Fixture(const std::string& name) {
    return std::string(STATUEFALL_FIXTURES_DIR) + "/content_reader/" + name;
}

// ReadFile takes two names: the path to open and the name to report. The errors must show the
// second, so the fixture directory never appears in the expected text.
TEST(ContentReaderTest, ReadFileParsesAFileAndNamesItInErrors) {
    json team = ContentReader::ReadFile(Fixture("Team.json"), "Levels/Team.json");
    EXPECT_EQ(ContentReader(team, "Levels/Team.json").RequireInt("gold"), 10);

    // These are only the beginnings of the messages. What follows them, such as the parser's own
    // description, is left open.
    const std::pair<const char*, const char*> bad[] = {
        {"Cut.json", "Levels/Cut.json: invalid JSON at line 2, column 1: "},
        {"Missing.json", "Levels/Missing.json: cannot open the file"}};
    for (const auto& [name, message] : bad) {
        try {
            ContentReader::ReadFile(Fixture(name), std::string("Levels/") + name);
            // ADD_FAILURE lets the loop go on to the next file, where FAIL would leave the test.
            ADD_FAILURE() << "read " << name;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), std::string("Levels/") + name);
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

// Every value with its exact type, so that 1 and 1.0, 5 signed and unsigned, 0 and -0 differ.
std::string Typed(const json& value) {
    // Comparing the two documents with == would not do: nlohmann counts 1 and 1.0 as equal.
    // Writing the type into the text makes them differ, and a failing comparison then shows both
    // texts.
    switch (value.type()) {
    case json::value_t::object: {
        std::string text = "{";
        // nlohmann's default object keeps its keys sorted, so fields written in another order give
        // the same text. The order in the source is not compared.
        for (const auto& [key, item] : value.items()) text += key + ":" + Typed(item) + ",";
        return text + "}";
    }
    case json::value_t::array: {
        std::string text = "[";
        for (const json& item : value) text += Typed(item) + ",";
        return text + "]";
    }
    case json::value_t::number_float: {
        const double number = value.get<double>();
        // The bits are written rather than the number, since 0.0 and -0.0 compare equal and a
        // rounded decimal could hide a difference in the last place. 1.0 becomes
        // f4607182418800017408.
        return "f" + std::to_string(std::bit_cast<uint64_t>(number));
    }
    // nlohmann stores an integer without a minus sign as unsigned and one with it as signed, so 0
    // gives u0 but -0 gives i0.
    case json::value_t::number_unsigned: return "u" + value.dump();
    case json::value_t::number_integer: return "i" + value.dump();
    // Strings keep their quotes and escapes in a dump, so the string "true" cannot be mistaken for
    // the value true.
    default: return value.dump();
    }
}

// Content is read by a parser of its own where it can be; the values must be nlohmann's.
class ContentReaderParseTest : public testing::TestWithParam<const char*> {};

TEST_P(ContentReaderParseTest, GivesTheValuesNlohmannGives) {
    const std::string text = GetParam();
    EXPECT_EQ(Typed(ContentReader::Parse(text, "Levels/Level3.json")), Typed(json::parse(text))) << text;
}

// The integer row sits on the edges of 64 bits: 18446744073709551615 is the largest unsigned value
// and -9223372036854775808 the smallest signed one, and one step past either becomes a
// floating-point number. 1e-400 is too small for a double and reads as zero instead of failing. Of
// two fields with the same name the last one wins. A byte order mark before the document is
// skipped.
INSTANTIATE_TEST_SUITE_P(Table, ContentReaderParseTest, testing::Values(
    R"({"time": 0.0667, "angle": -75, "curve": "stepped", "on": true, "off": false, "none": null})",
    R"([0, -0, 1.0, -0.0, 1e3, 2E-3, -1.5e+2, 0.1, 4.9e-324, 1e-400, 123456789012345678901234567890.5])",
    "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
    R"({"z": 1, "m": {"b": [], "a": {}}, "a": [[], [[]], {"x": [1, {"y": 2}]}]})",
    R"({"a": 1, "a": {"b": 2}, "c": {"d": 1}, "c": [3]})",
    R"(["", "plain ~ text", "a\"b\\c\/d\n\u00e9\ud83d\ude00", "é", "\u0000"])",
    " \t\r\n{ \"a\" :\n[ 1 ,2\t] }\r\n ",
    "\xEF\xBB\xBF{\"bom\": 1}",
    "\"top\"", "7", "-2.5", "true", "null"),
    [](const auto& info) { return casenames::CaseName(info.index, info.param); });

class ContentReaderParseErrorTest : public testing::TestWithParam<const char*> {};

TEST_P(ContentReaderParseErrorTest, FailsAsNlohmannFails) {
    const std::string text = GetParam();
    // Proves first that nlohmann refuses the text, so a row that is valid JSON by mistake stops
    // here. The base class is caught because 1e400 is well formed and fails as out of range, not
    // as a parse error.
    ASSERT_THROW(json::parse(text), json::exception) << text;
    try {
        ContentReader::Parse(text, "Levels/Level3.json");
        FAIL() << "parsed " << text;
    } catch (const ContentError& error) {
        // Only the beginning is compared, since the position and description after it differ from
        // row to row.
        EXPECT_EQ(std::string(error.what()).rfind("Levels/Level3.json: invalid JSON", 0), 0u) << error.what();
    }
}

// Several rows are things that other formats or looser parsers accept: a trailing comma, a leading
// zero or plus sign, single quotes, a comment, a bare tab inside a string. The row ending in \x01
// and the one ending in x are complete documents with something after them, which must also be
// refused.
INSTANTIATE_TEST_SUITE_P(Table, ContentReaderParseErrorTest, testing::Values(
    "", "  ", R"({"a": 1,})", "[01]", R"({"a" 1})", "tru", "nul", "[1 2]", R"({"a": 1} x)", "1e400", "-",
    "[-]", "1.", ".5", "1e", "+1", R"({"a": "b)", "[1, 2", "{'a': 1}", "\"tab\there\"", "{\"a\": 1}\x01",
    R"({"a": 1 // note
})"),
    [](const auto& info) { return casenames::CaseName(info.index, info.param); });

// Depth levels of arrays around one value; an escaped string takes nlohmann's parser instead.
std::string Nested(int depth, std::string_view value) {
    // A depth of 2 around 1 gives [[1]]; the value inside adds no level of its own.
    return std::string(depth, '[') + std::string(value) + std::string(depth, ']');
}

std::string NestedObjects(int depth) {
    std::string text;
    // Each round opens one object and its only field, and the closing braces are added together at
    // the end: a depth of 2 gives {"a":{"a":1}}.
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

TEST(ContentReaderTest, NestingUpToTheLimitParses) {
    // Exactly MAX_DEPTH levels still pass. The escaped string sends the second text down the other
    // parser, so both ways of reading have to agree on where the limit lies.
    for (const std::string& text : {Nested(ContentReader::MAX_DEPTH, "1"), Nested(ContentReader::MAX_DEPTH, R"("\n")"),
                                    NestedObjects(ContentReader::MAX_DEPTH)})
        EXPECT_EQ(Typed(ContentReader::Parse(text, "Effects/Deep.json")), Typed(json::parse(text)));
}

TEST(ContentReaderTest, NestingPastTheLimitIsAnErrorNamingTheFile) {
    // The first three go one level too far, for each parser and for objects. The million arrays
    // would overflow the stack of a parser that recursed without a limit. The last text is also
    // never closed, yet must be reported as too deep, so the depth has to be checked while reading
    // and not after a successful parse.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"one array too many", Nested(ContentReader::MAX_DEPTH + 1, "1")},
        {"one array too many, escaped", Nested(ContentReader::MAX_DEPTH + 1, R"("\n")")},
        {"one object too many", NestedObjects(ContentReader::MAX_DEPTH + 1)},
        {"a million arrays", Nested(1000000, "1")},
        {"a million open arrays", std::string(1000000, '[')},
    };
    for (const auto& c : cases) {
        try {
            ContentReader::Parse(c.text, "Effects/Deep.json");
            ADD_FAILURE() << c.name << " parsed";
        } catch (const ContentError& error) {
            // The inputs follow MAX_DEPTH, but this text spells the limit out as 64, so the two
            // must be kept in step.
            EXPECT_STREQ(error.what(), "Effects/Deep.json: arrays and objects nested deeper than 64") << c.name;
        }
    }
}

TEST(ContentReaderTest, ParsesEveryContentFileAsNlohmannDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(STATUEFALL_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        // The path is added because the name given to Parse is the same for every file. A file
        // that does not parse throws out of the loop, so the files after it go unchecked in that
        // run.
        EXPECT_EQ(Typed(ContentReader::Parse(text, "content.json")), Typed(json::parse(text))) << entry.path();
        ++files;
    }
    // Without this, a content directory holding no .json file would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine
