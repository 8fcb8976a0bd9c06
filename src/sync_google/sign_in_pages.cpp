/*
 * Builds the HTML that a browser tab shows at the end of a Google sign-in and wraps it in an HTTP
 * response. Two sets of fixed pages serve the two ways of signing in, and both are read through
 * the same fields. The error page is the one put together at run time: error() sets an escaped
 * code between two halves of a page. oauth_html_response() then adds headers that let the inline
 * styles and scripts run and keep everything else from loading.
 */
#include "sync_google/sign_in_pages.h"

#include "base/text.h"

namespace orvane {
namespace {

// The ampersand has to go first: replaced last, it would hit the entities just written and turn
// &lt; into &amp;lt;. In this order <b> becomes &lt;b&gt;.
std::string html_escape(std::string_view text) {
  std::string escaped = replace_all(text, "&", "&amp;");
  for (const auto& [from, to] : {std::pair{"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}}) {
    escaped = replace_all(escaped, from, to);
  }
  return escaped;
}

}  // namespace

// before_error leaves html, body, div and p open and after_error closes them, so the two halves
// must be changed together. The views point at string literals, which live as long as the program.
const SignInPages direct_sign_in_pages{
    .before_error =
        "<html><body style='font-family:Segoe UI;background:#0f172a;color:#fda4af;display:flex;align-items:center;"
        "justify-content:center;height:100vh'><div><h2>Đăng nhập Google bị hủy</h2><p>Mã lỗi: ",
    .after_error = ". Bạn có thể đóng tab này.</p></div></body></html>",
    .state_mismatch =
        "<html><body style='font-family:Segoe UI;background:#0f172a;color:#fda4af;padding:40px'>"
        "<h2>Lỗi xác thực bảo mật (CSRF state mismatch)</h2></body></html>",
    .missing_code =
        "<html><body style='font-family:Segoe UI;background:#0f172a;color:#fda4af;padding:40px'>"
        "<h2>Thiếu mã xác thực (code) từ Google</h2></body></html>",
    .success =
        "<html><body style='font-family:Segoe UI,sans-serif;background:#05070c;color:#f8fafc;display:flex;"
        "align-items:center;justify-content:center;height:100vh;margin:0'><div style='padding:32px 40px;"
        "border-radius:20px;background:#0f1420;border:1px solid rgba(56,189,248,0.4);text-align:center;"
        "max-width:430px'><h2 style='color:#38bdf8;margin:0 0 10px'>Kết nối Google thành công!</h2>"
        "<p style='color:#cbd5e1;font-size:14px;line-height:1.6'>Đã kích hoạt đồng bộ Google Calendar, Google Tasks "
        "(Keep) và Google Drive AppData.<br/>Đang tự động đưa <strong>Orvane Pro</strong> trở lại màn hình...</p>"
        "</div><script>setTimeout(()=>{try{window.close();}catch(e){}},1500);</script></body></html>"};

// Here after_error also carries the script that closes the tab, so the error page tries to close
// itself after 1600 ms. Browsers may ignore window.close() for a tab that no script opened, so
// each text has to make sense if the tab stays.
const SignInPages broker_sign_in_pages{
    .before_error =
        "<html><body style='font-family:Segoe UI,sans-serif;background:#05070c;color:#fda4af;display:flex;"
        "align-items:center;justify-content:center;height:100vh;margin:0'><div style='padding:28px 34px;"
        "border-radius:18px;background:#0f1420;border:1px solid rgba(255,82,82,0.35);text-align:center;"
        "max-width:420px'><h2>Kết nối chưa hoàn tất</h2><p>Mã: ",
    .after_error =
        ". Đang quay lại Orvane Pro...</p></div>"
        "<script>setTimeout(()=>{try{window.close();}catch(e){}},1600);</script></body></html>",
    .state_mismatch =
        "<html><body style='font-family:Segoe UI;background:#05070c;color:#fda4af;padding:40px'>"
        "<h2>State bảo mật không khớp</h2></body></html>",
    .missing_code =
        "<html><body style='font-family:Segoe UI;background:#05070c;color:#fda4af;padding:40px'>"
        "<h2>Thiếu mã bridge_code từ cổng đăng nhập</h2></body></html>",
    .success =
        "<html><body style='font-family:Segoe UI,sans-serif;background:#05070c;color:#f8fafc;display:flex;"
        "align-items:center;justify-content:center;height:100vh;margin:0'><div style='padding:32px 40px;"
        "border-radius:20px;background:#0f1420;border:1px solid rgba(0,230,118,0.4);text-align:center;"
        "max-width:430px'><h2 style='color:#00e676;margin:0 0 10px'>Đã chọn Gmail thành công!</h2>"
        "<p style='color:#cbd5e1;font-size:14px;line-height:1.6'>Đang tự động quay lại <strong>Orvane Pro</strong> "
        "để đồng bộ Google Calendar và Keep...</p>"
        "</div><script>setTimeout(()=>{try{window.close();}catch(e){}},1500);</script></body></html>"};

// The halves are arguments and not part of the format string, because fmt would read the braces of
// the inline script as placeholders. For access_denied the direct page reads "Mã lỗi:
// access_denied. Bạn có thể đóng tab này."
std::string SignInPages::error(std::string_view code) const {
  return fmt::format("{}{}{}", before_error, html_escape(code), after_error);
}

// Every page goes out with status 200, the error pages too. The policy allows inline style and
// script and nothing more, so a page that gains an image, a web font or an outside script would
// show without it. The charset is needed for the Vietnamese text.
HttpResponse oauth_html_response(std::string_view html) {
  return {200,
          {{"Content-Type", "text/html; charset=utf-8"},
           {"Cache-Control", "no-store"},
           {"X-Content-Type-Options", "nosniff"},
           {"Referrer-Policy", "no-referrer"},
           {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'"}},
          std::string(html)};
}

}  // namespace orvane
