#include "base/text.h"

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/unicode.h"
#include "support/results.h"

namespace orvane {

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(trim("\u3000\t à b à\u00A0\u2003\n"), "à b à");  // "à" ends in the byte A0
  EXPECT_EQ(trim("\u200B"), "\u200B");
  EXPECT_EQ(trim(" \x85"), "\x85");
  EXPECT_TRUE(is_blank("\u0085 "));
}

TEST(Text, ParsesWholeNumbersThatFit) {
  EXPECT_EQ(parse_number<std::uint32_t>("+4294967295"), 4294967295u);
  for (const auto* text : {"", "+", "+-1", "1 ", "1.0", "2147483648"})
    EXPECT_FALSE(parse_number<std::int32_t>(text)) << text;
}

TEST(Unicode, WorksOnCharacters) {
  EXPECT_EQ(to_lower("GIỖ ÔNG ĐỨC ƯƠĂÂ Ỹ × 😀"), "giỗ ông đức ươăâ ỹ × 😀");
  EXPECT_EQ(first_characters("Tết😀!", 4), "Tết😀");
  EXPECT_EQ(count_characters("Tết😀"), 4u);
  EXPECT_EQ(to_valid_utf8("a\xFF"
                          "b\xE1\xBA"),
            "a\uFFFDb\uFFFD");
}

// By no one language and no place in a word: a final "Σ" becomes "σ", and "İ" keeps its dot.
TEST(Unicode, ChangesCaseByTheFullMappingsOfEveryScript) {
  const std::pair<std::string_view, std::string_view> lowered[] = {
      {"ĐỨC ΣΟΦΌΣ", "đức σοφόσ"}, {"СБЕР", "сбер"}, {"Ǆ ǅ", "ǆ ǆ"}, {"İ", "i\u0307"}, {"ẞ", "ß"}, {"ＡＢ 1", "ａｂ 1"}};
  for (const auto& [text, lower] : lowered) EXPECT_EQ(to_lower(text), lower) << text;
  const std::pair<std::string_view, std::string_view> raised[] = {
      {"ß", "SS"}, {"ﬃ", "FFI"},        {"\u0390", "\u0399\u0308\u0301"}, {"\u1FB3", "\u0391\u0399"}, {"ı i", "I I"},
      {"ǳ", "Ǳ"},  {"\xFFz", "\uFFFDZ"}};
  for (const auto& [text, upper] : raised) EXPECT_EQ(to_upper(text), upper) << text;
}

TEST(Base64, ReadsOnlyTheCanonicalForm) {
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF\xFE", "Zm9v+//+"}}) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(must(base64_decode(text)), bytes);
  }
  for (const auto* text : {"Zg", "Zg=", "Zg===", "Zh==", "Z===", "Zm9v=", "Zg==Zg==", "Zm 8=", "===="}) {
    EXPECT_FALSE(base64_decode(text)) << text;
  }
  EXPECT_EQ(base64_url_encode("\xFB\xFF"), "-_8");
}

}  // namespace orvane
