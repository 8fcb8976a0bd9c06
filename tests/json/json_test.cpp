/*
 * Checks that the JSON writer and reader agree with each other and report faults in exact words.
 * The record Sample is written and read directly as text and by way of a parsed json::Value, and
 * both routes must give the same result or the same message. Text faults carry a line and a
 * column, which a parsed value no longer has.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/unicode.h"
#include "json/ascii.h"
#include "json/value.h"
#include "support/results.h"

namespace orvane {

// Only `days` may be absent when a Sample is read. Its default of {7} differs from an empty list,
// so a test can tell an absent member from an empty one.
struct Sample {
  std::string id;
  std::int32_t size = 0;
  std::vector<std::uint32_t> days{7};
  double opacity = 0;
  bool operator==(const Sample&) const = default;
};

// A specialization has to be declared before the first use that needs it, and in an enclosing
// namespace, so it cannot move into the unnamed one below. The order of the fields is both the
// order of writing and the order of elements in the array form.
template <>
inline constexpr auto json::form<Sample> = json::record("Sample", json::field<&Sample::id>("id"),
                                                        json::field<&Sample::size>("size"),
                                                        json::field<&Sample::days>("days").or_default(),
                                                        json::field<&Sample::opacity>("opacity"));

namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

TEST(Json, WritesBothLayoutsAndReadsThemBack) {
  const std::vector<Sample> samples{{"Tết \"a\"\\/\n\x01", -3, {1, 2}, 0.62}, {"", 0, {}, 1}};
  EXPECT_EQ(json::to_text(samples), R"([{"id":"Tết \"a\"\\/\n\u0001","size":-3,"days":[1,2],"opacity":0.62},)"
                                    R"({"id":"","size":0,"days":[],"opacity":1.0}])");
  // Members of a parsed object come out sorted by name, so "a" precedes "b" although it was read
  // second. Empty lists and objects stay on one line even when indented.
  EXPECT_EQ(json::to_text(must(json::parse(R"({"b":[1,{}],"a":[]})")), json::Layout::Indented),
            "{\n  \"a\": [],\n  \"b\": [\n    1,\n    {}\n  ]\n}");
  for (const auto layout : {json::Layout::Compact, json::Layout::Indented}) {
    EXPECT_EQ(must(json::from_text<std::vector<Sample>>(json::to_text(samples, layout))), samples);
  }
  EXPECT_EQ(must(json::from_value<std::vector<Sample>>(json::to_value(samples))), samples);
  // A byte that is not valid UTF-8 is written as U+FFFD, so the output can be read again.
  EXPECT_EQ(json::to_text(std::string("a\xFF\n")), "\"a\uFFFD\\n\"");
}

// A long document goes to its file as it is written.
TEST(Json, TextHandedOnInPiecesIsTheSameText) {
  const std::vector<Sample> samples(40, {"Tết", -3, {1, 2}, 0.62});
  for (const auto layout : {json::Layout::Compact, json::Layout::Indented}) {
    // The compact text is about two thousand bytes long, so a piece size of 100000 is not reached
    // and nothing is handed on early. The other sizes must each cause at least one call.
    for (const std::size_t piece : {0, 1, 7, 64, 100000}) {
      json::Writer writer(layout);
      std::string text;
      std::size_t pieces = 0;
      writer.pass_on(piece, [&](std::string_view part) { text += part, ++pieces; });
      json::write(writer, samples);
      // What has not been handed on remains in the writer, so the pieces are complete only
      // together with take().
      EXPECT_EQ(text + writer.take(), json::to_text(samples, layout)) << piece;
      EXPECT_EQ(pieces > 0, piece < 100000) << piece;
    }
  }
}

TEST(Json, WritesFloatsInTheirShortestForm) {
  // Whole numbers keep a ".0" so that they read back as floating point. The exponent form begins
  // between 1e15 and 1e16 and, for small numbers, below 1e-5. JSON has no spelling for NAN and
  // INFINITY, so they become null.
  const std::pair<double, std::string> cases[] = {{0.0, "0.0"},
                                                  {-0.0, "-0.0"},
                                                  {120.0, "120.0"},
                                                  {-12.5, "-12.5"},
                                                  {1e15, "1000000000000000.0"},
                                                  {1e16, "1e+16"},
                                                  {1e-5, "0.00001"},
                                                  {1.5e-7, "1.5e-7"},
                                                  {0.1 + 0.2, "0.30000000000000004"},
                                                  {NAN, "null"},
                                                  {INFINITY, "null"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(json::to_text(value), text);
}

TEST(Json, ReadsAnyMemberOrderDefaultsAndTheArrayForm) {
  const Sample expected{"😀é", 1, {7}, 2};
  // The unknown member "x" is skipped with all it contains, the escaped key still matches `id`,
  // and the missing `days` takes its default.
  EXPECT_EQ(
      must(json::from_text<Sample>(R"( {"opacity":2,"x":[{"y":null}],"size":1,"\u0069d":"\ud83d\ude00\u00e9"} )")),
      expected);
  EXPECT_EQ(must(json::from_text<Sample>(R"(["😀é",1,[7],2e0])")), expected);
  // Too small a number becomes zero, whereas one that is too large, such as 1e999, is an error.
  EXPECT_EQ(must(json::from_text<double>("1e-999")), 0.0);

  // Without fraction or exponent, -0 is an integer.
  const std::string zeros = R"({"id":"","size":-0,"days":[-0],"opacity":-0})";
  // As an integer, -0 fits the unsigned days as well as the double.
  EXPECT_EQ(must(json::from_text<Sample>(zeros)), (Sample{"", 0, {0}, 0}));
  EXPECT_EQ(must(json::from_value<Sample>(must(json::parse(zeros)))), (Sample{"", 0, {0}, 0}));
}

TEST(Json, NamesRecordFaultsWithAndWithoutPosition) {
  struct Case {
    std::string text, error;
    int column;
  };
  // The column is that of the last character read: in {"size":2147483648} the number fills columns
  // 9 to 18. In ["a",1] the default covers `days`, so the first element truly lacking is the
  // fourth, after three others, hence length 3. 18446744073709551616 exceeds 64 bits and is
  // therefore reported as floating point.
  const Case cases[] = {
      {R"({"Id":"a"})", "missing field `id`", 10},
      {R"({"size":2147483648})", "invalid value: integer `2147483648`, expected i32", 18},
      {R"({"days":[-1]})", "invalid value: integer `-1`, expected u32", 11},
      {R"({"size":1e2})", "invalid type: floating point `100.0`, expected i32", 11},
      {R"({"size":18446744073709551616})", "invalid type: floating point `1.8446744073709552e+19`, expected i32", 28},
      {R"({"days":null})", "invalid type: null, expected a sequence", 12},
      {R"({"id":{}})", "invalid type: map, expected a string", 7},
      {R"({"opacity":true})", "invalid type: boolean `true`, expected f64", 15},
      {R"("a\"\n")", R"(invalid type: string "a\"\n", expected struct Sample)", 7},
      {R"(["a",1])", "invalid length 3, expected struct Sample with 4 elements", 7},
  };
  for (const auto& [text, error, column] : cases) {
    EXPECT_EQ(error_of(json::from_text<Sample>(text)), fmt::format("{} at line 1 column {}", error, column));
    EXPECT_EQ(error_of(json::from_value<Sample>(must(json::parse(text)))), error);
  }
  // The repeated name is reported as soon as it is read, before the missing colon after it is
  // noticed.
  EXPECT_EQ(error_of(json::from_text<Sample>("{\"id\":\"\",\n \"id\" 1")), "duplicate field `id` at line 2 column 5");
  EXPECT_EQ(error_of(json::from_text<Sample>(R"(["",1,[],1,1])")), "trailing characters at line 1 column 12");
  EXPECT_EQ(error_of(json::from_text<Sample>(R"(["",1,[],1,])")), "trailing comma at line 1 column 12");
  EXPECT_EQ(error_of(json::from_text<Sample>(R"({"x":[1 2]})")), "expected `,` or `]` at line 1 column 9");
  // The same surplus element is "trailing characters" in text, where reading stops at it, but a
  // wrong length in a parsed value, whose size is known.
  EXPECT_EQ(error_of(json::from_value<Sample>(must(json::parse(R"(["",1,[],1,1])")))),
            "invalid length 5, expected fewer elements in array");
}

TEST(Json, InAsciiReadsBackTheSame) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {R"({"id":"a-0123456789","n":[1,2]})", R"({"id":"a-0123456789","n":[1,2]})"},
      {R"(["Sự kiện số 1, long enough to be read in words","Âm"])",
       R"(["S\u1ef1 ki\u1ec7n s\u1ed1 1, long enough to be read in words","\u00c2m"])"},
      {"[\"\U0001F600\",\"\xFF\"]", R"(["\ud83d\ude00","\ufffd"])"},
  };
  for (const auto& [json, ascii] : cases) {
    EXPECT_EQ(json::in_ascii(json), ascii);
    // An empty text is no JSON document, so it can only be compared, not parsed.
    if (!json.empty()) {
      // The parser refuses invalid UTF-8, so the original is repaired first, in the same way as
      // in_ascii does it.
      EXPECT_EQ(must(json::parse(ascii)), must(json::parse(to_valid_utf8(json)))) << json;
    }
  }
}

TEST(Json, NamesSyntaxFaults) {
  // Columns count from 1, and 0 means that nothing was read. Nesting may be 128 deep: the 129th
  // bracket is refused where it stands, while 128 closed pairs parse, for which error_of gives
  // "(no error)".
  for (const auto& [text, error] : Cases{
           {"", "EOF while parsing a value at line 1 column 0"},
           {"[1", "EOF while parsing a list at line 1 column 2"},
           {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
           {"\"\\u12", "EOF while parsing a string at line 1 column 5"},
           {"{\"a\" 1}", "expected `:` at line 1 column 6"},
           {"{\"a\":1 x", "expected `,` or `}` at line 1 column 8"},
           {"\n trux", "expected ident at line 2 column 5"},
           {"[,]", "expected value at line 1 column 2"},
           {"\"\\x\"", "invalid escape at line 1 column 3"},
           {"01", "invalid number at line 1 column 2"},
           {"[-x]", "invalid number at line 1 column 3"},
           {"[1.]", "invalid number at line 1 column 4"},
           {"1e999", "number out of range at line 1 column 5"},
           {"\"\xC3\"", "invalid unicode code point at line 1 column 3"},
           {"\"\t\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 2"},
           {"{1:1}", "key must be a string at line 1 column 2"},
           {"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 7"},
           {"\"\\ud800x\"", "unexpected end of hex escape at line 1 column 8"},
           {"{\"a\":1,}", "trailing comma at line 1 column 8"},
           {"1 1", "trailing characters at line 1 column 3"},
           {std::string(129, '['), "recursion limit exceeded at line 1 column 129"},
           {std::string(128, '[') + std::string(128, ']'), "(no error)"},
       }) {
    EXPECT_EQ(error_of(json::parse(text)), error) << text;
  }
}

}  // namespace
}  // namespace orvane
