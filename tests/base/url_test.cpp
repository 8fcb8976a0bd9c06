#include "base/url.h"

#include <gmock/gmock.h>

#include "support/results.h"

namespace orvane {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

std::string text_or_error(const Result<Url>& url) {
  return url ? url->text() : url.error();
}

TEST(Url, IsNormalisedAsABrowserDoes) {
  for (const auto& [input, expected] : Cases{
           {" HTTPS://ExAmple.COM:443 ", "https://example.com/"},
           {"http://a.vn:080/x/./y/../%2E%2e/z/..", "http://a.vn/"},
           {"http://a.vn:/a//b/.", "http://a.vn/a//b/"},
           {"http:a.vn:8080?#", "http://a.vn:8080/?#"},
           {"https:\\\\\\a.vn\\b?c\\d", "https://a.vn/b?c\\d"},
           {"ht\ntp://a.\tvn/", "http://a.vn/"},
           {"https://a.vn/tết {1}|%zz?q='ờ' [1]#a `b`",
            "https://a.vn/t%E1%BA%BFt%20%7B1%7D|%zz?q=%27%E1%BB%9D%27%20[1]#a%20%60b%60"},
           {"https://u@x:p:w@a.vn", "https://u%40x:p%3Aw@a.vn/"},
           {"https://:@a.vn", "https://a.vn/"},
           {"https://%41.vn", "https://a.vn/"},
           {"https://TÊNMIỀN.vn", "https://xn--tnmin-hsa0954c.vn/"},
           {"https://例え.テスト", "https://xn--r8jz45g.xn--zckzah/"},
           {"http://0x7F.1", "http://127.0.0.1/"},
           {"http://017700000001./", "http://127.0.0.1/"},
           {"http://[0:0:0:0:0:0:0:1]:81", "http://[::1]:81/"},
           {"MAILTO:Ai@b.vn?subject=Giỗ tổ", "mailto:Ai@b.vn?subject=Gi%E1%BB%97%20t%E1%BB%95"},
           {"file:///etc/passwd", "file:///etc/passwd"},
           {"orvane://localhost/index.html#hub", "orvane://localhost/index.html#hub"},
       }) {
    EXPECT_EQ(text_or_error(Url::parse(input)), expected);
    EXPECT_EQ(text_or_error(Url::parse(expected)), expected);
  }
}

TEST(Url, RefusesWhatABrowserRefuses) {
  for (const auto& [input, error] : Cases{
           {"", "relative URL without a base"},
           {":", "relative URL without a base"},
           {"//a.vn/x", "relative URL without a base"},
           {"1x://a.vn", "relative URL without a base"},
           {"https://", "empty host"},
           {"https://user@:80", "empty host"},
           {"https://a.vn:65536", "invalid port number"},
           {"https://a.vn:+1", "invalid port number"},
           {"https://a b.vn", "invalid domain character"},
           {"https://a.vn%2Fb.vn", "invalid domain character"},
           {"https://a.vn%00", "invalid domain character"},
           {"https://a.vn／b.vn", "invalid international domain name"},
           {"https://1.2.3.256", "invalid IPv4 address"},
           {"https://a.09", "invalid IPv4 address"},
           {"https://[::1", "invalid IPv6 address"},
           {"https://[]", "invalid IPv6 address"},
       }) {
    EXPECT_EQ(error_of(Url::parse(input)), error) << input;
  }
}

TEST(Url, SeesThroughDisguisedHosts) {
  for (const char* input : {"https://evil.vn\\@good.vn", "https://evil.vn#@good.vn", "https://evil.vn?@good.vn",
                            "https://good.vn@evil.vn", "https://good.vn:443@x@evil.vn/good.vn"}) {
    EXPECT_EQ(must(Url::parse(input)).origin(), "https://evil.vn") << input;
  }
}

TEST(Url, ResolvesReferences) {
  const Url base = must(Url::parse("https://a.vn:8/b/c?q#f"));
  for (const auto& [reference, expected] : Cases{
           {"", "https://a.vn:8/b/c?q"},
           {"?r", "https://a.vn:8/b/c?r"},
           {"d", "https://a.vn:8/b/d"},
           {"https:d", "https://a.vn:8/b/d"},
           {"../../d#g", "https://a.vn:8/d#g"},
           {"/d", "https://a.vn:8/d"},
           {"/\\e.vn", "https://e.vn/"},
           {"http://e.vn/x", "http://e.vn/x"},
       }) {
    EXPECT_EQ(text_or_error(base.resolve(reference)), expected) << reference;
  }
}

TEST(Url, EncodesAndDecodesComponentsAndForms) {
  EXPECT_EQ(percent_encode("a b+/~@ộ"), "a%20b%2B%2F~%40%E1%BB%99");
  EXPECT_EQ(form_text({{"tên", "Hà Nội"}, {"a", "&=+"}}), "t%C3%AAn=H%C3%A0+N%E1%BB%99i&a=%26%3D%2B");
  EXPECT_EQ(parse_form("a=1+%2b=&lone&b=%zz%-1%4&=%ff"),
            (FormFields{{"a", "1 +="}, {"b", "%zz%-1%4"}, {"", "\uFFFD"}}));
}

}  // namespace
}  // namespace orvane
