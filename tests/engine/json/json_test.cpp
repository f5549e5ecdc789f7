/*
 * Checks JSON values by writing and parsing them, then the reader that fills C++ records from
 * them. Peg and Board stand in for game data: a ReadJson overload for each names its fields, and
 * the reader calls these overloads for nested records and lists. Board also loads by name through
 * Resources, and its Next field uses the same way to pull in a further file. A failure is reported
 * as a ResourceError with the file and the path of the field.
 */
#include "engine/json/json.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/json/json_reader.h"
#include "support/engine_harness.h"

namespace halvane::engine {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, KeepsOrderAndNumberKindsThroughText) {
    const Json value = Json::Object{{"z", Json::Array{45, 45.0, 0.1f, true, nullptr}}, {"a", Json::Object{{"é", ""}}}};
    EXPECT_EQ(value.Write(), R"({"z":[45,45.0,0.1,true,null],"a":{"é":""}})");
    EXPECT_EQ(Json::Parse(value.Write(2)), value);
    // A repeated key keeps its first place but takes the last value.
    EXPECT_EQ(Json::Parse(R"({"a": 1, "b": 2, "a": 3})")->Write(), R"({"a":3,"b":2})");
    // This is 2^64 - 1, too large for a signed 64-bit integer, so no integer is returned instead
    // of a wrapped one.
    EXPECT_FALSE(Json::Parse("18446744073709551615")->AsInteger());
    // Looking up a member in something that is no object gives null, so lookups can be chained
    // without checks.
    EXPECT_TRUE(value["z"]["no"]["member"].IsNull());
}

// The texts are, in order: empty, followed by more text, not valid UTF-8, beyond the range of a
// double, nested deeply enough to exhaust the stack of an unbounded recursive parser, and
// containing a NUL. Each must fail with a message.
TEST(Json, SurvivesHostileText) {
    // The last would pass if a NUL ended the text, as it does a C string.
    for (const std::string& text :
         {std::string(), std::string("{} x"), std::string("\"\xff\""), std::string("1e999"),
          std::string(100'000, '[') + std::string(100'000, ']'), std::string("{}\0garbage}}}", 13)}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 10);
        EXPECT_FALSE(error.empty());
    }
    // Writing does not fail: a byte that is not UTF-8 becomes the replacement character, and NaN,
    // which JSON cannot express, becomes null.
    EXPECT_EQ(Json(Json::Array{"a\xff", std::nan("")}).Write(), "[\"a\uFFFD\",null]");
}

enum class Shape { Round, Square };

struct Peg {
    Vector3 Position{};
    float Size = 0;
    Shape Kind = Shape::Round;
};

struct Board {
    int Count = 0;
    Color Tint;
    std::vector<Peg> Pegs;
    std::shared_ptr<const Board> Next;

    // Resources calls this for Load<Board>, with a name that lacks the extension.
    static std::shared_ptr<const Board> LoadResource(const Resources& resources, std::string_view name) {
        return LoadJson<Board>(resources, std::string(name) + ".json");
    }
};

// The required field is read last here and for Board. The error cases leave it out, so reading it
// earlier would report it as missing and hide the error they are about.
void ReadJson(const JsonReader& json, Peg& peg) {
    json.ReadOptional("Position", peg.Position);
    json.ReadOptional("Kind", peg.Kind, {{"Round", Shape::Round}, {"Square", Shape::Square}});
    // Both JSON and the bound say 0.1, but as a float it is slightly larger than as a double. The
    // comparison must not refuse a value that equals the limit.
    json.Read("Size", peg.Size, 0.1f, 10);
}

void ReadJson(const JsonReader& json, Board& board) {
    json.ReadOptional("Tint", board.Tint);
    json.ReadOptional("Pegs", board.Pegs);
    json.ReadOptional("Next", board.Next);
    json.Read("Count", board.Count);
}

TEST(JsonReader, FillsNestedRecordsAndLoadsResourcesByName) {
    test::EngineHarness harness;
    // A null for an optional field counts as if it were absent, so Pegs stays empty.
    harness.WriteAsset("second.json", R"({"Count": 2, "Tint": "#ff8000", "Pegs": null})");
    harness.WriteAsset("first.json", R"({"Count": 1, "Tint": "#00FF0033", "Next": "second",
        "Pegs": [{"Position": {"x": 1, "y": 2.5, "z": -3}, "Size": 0.1, "Kind": "Square"}]})");

    const auto board = Resources::Instance().Load<Board>("first");
    // The last two digits are the alpha: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(board->Tint, Color::Hex(0x00ff00, 0.2f));
    EXPECT_EQ(board->Pegs.at(0).Position, Vector3(1, 2.5f, -3));
    EXPECT_EQ(board->Pegs.at(0).Kind, Shape::Square);
    EXPECT_EQ(board->Next->Tint, Color::Hex(0xff8000));
    EXPECT_FALSE(Resources::Instance().Load<Board>("third"));
}

TEST(JsonReader, ErrorsNameTheFileAndTheField) {
    const test::EngineHarness harness;
    // The number 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits; 1e39 is
    // beyond the range of a float.
    const std::pair<const char*, std::string> cases[] = {
        {"{\n,", "parse error at line 2"},
        {"[]", "the content must be an object"},
        {"{}", "Count is missing"},
        {R"({"Count": 1.0})", "Count must be a whole number"},
        {R"({"Count": 4294967297})", "Count is too large"},
        {R"({"Tint": "#12345g"})", "Tint must be a colour"},
        {R"({"Next": "nowhere"})", "Next names \"nowhere\""},
        {R"({"Pegs": {}})", "Pegs must be a list"},
        {R"({"Pegs": [{"Size": 1}, {"Position": {"x": 1e39}}]})", "Pegs[1].Position.x is too large"},
        {R"({"Pegs": [{"Size": 0}]})", "Pegs[0].Size must be at least 0.1, not 0"},
        {R"({"Pegs": [{"Kind": 1}]})", R"(Pegs[0].Kind must be one of "Round", "Square")"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { JsonReader::Parse("board.json", entry.first).As<Board>(); },
                    ThrowsMessage<ResourceError>(StartsWith("board.json: " + entry.second)));
    }
}

}  // namespace
}  // namespace halvane::engine
