/*
 * Drives the system HTTP transport against loopback servers whose replies are scripted, including
 * ones that stall, break off or never end. A request passes through http_fetch or http_stream, and
 * the tests then compare the response or error text with what the server recorded. Request counts
 * matter as much as results, because they reveal silent retries and how many redirects were
 * followed. The last test turns to the loopback listener itself, with the transport as its client.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/crypto.h"
#include "support/loopback_server.h"
#include "support/results.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Delivery = ServerReply::Delivery;

// The reply is captured by value, so the handler stays valid after the argument is gone.
LoopbackServer::Handler always(ServerReply reply) {
  return [reply](const IncomingRequest&) { return reply; };
}

// Each test gets its own transport, and the fetches within a test share it, so state kept between
// requests would show up.
struct Http : testing::Test {
  Result<HttpResponse> fetch(HttpRequest request, const RedirectPolicy& policy = {}) {
    return http_fetch(*transport, std::move(request), policy);
  }
  std::unique_ptr<HttpTransport> transport = make_system_http_transport();
};

TEST_F(Http, CarriesEveryMethodWithItsHeadersAndBody) {
  const LoopbackServer server([](const IncomingRequest& request) {
    // Echoes the body and method back. The 404 shows that an error status still arrives as a
    // response, and the cookie is bait for the requests that follow.
    return ServerReply{404, request.body, {{"X-Method", request.method}, {"Set-Cookie", "a=b"}}};
  });
  const std::string large = random_bytes(3'000'000);
  const std::vector<std::pair<std::string, std::string>> cases{{"POST", large}, {"GET", ""},     {"POST", ""},
                                                               {"PUT", "tết"},  {"PATCH", "{}"}, {"DELETE", ""}};
  for (const auto& [method, body] : cases) {
    const auto response = must(fetch({.method = method,
                                      .url = server.origin() + "/a%2Fb/ộ?q=%27x%27+(y,z)#private",
                                      .headers = {{"Authorization", "Bearer t"}},
                                      .body = body,
                                      .user_agent = "Orvane/1 (Test)"}));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.header("x-method"), method);
    // Compared inside EXPECT_TRUE so that a mismatch prints the method rather than three million
    // random bytes.
    EXPECT_TRUE(response.body == body) << method;

    const auto seen = server.requests().back();
    // The fragment stays with the client, "ộ" becomes its UTF-8 bytes in percent form, and the
    // existing %2F and %27 are neither decoded nor encoded a second time.
    EXPECT_EQ(seen.target, "/a%2Fb/%E1%BB%99?q=%27x%27+(y,z)");
    EXPECT_EQ(seen.header("Authorization"), "Bearer t");
    EXPECT_EQ(seen.header("User-Agent"), "Orvane/1 (Test)");
    EXPECT_EQ(seen.header("Content-Type"), std::nullopt);
    // From the second case on, a transport that stored cookies would send back the a=b set by the
    // previous reply.
    EXPECT_EQ(seen.header("Cookie"), std::nullopt);
    // An implication written as an or: a POST must carry a length even when its body is empty,
    // while the other methods may omit it.
    EXPECT_TRUE(method != "POST" || seen.header("Content-Length"));
  }
}

TEST_F(Http, ReadsBodiesHoweverTheirEndIsMarked) {
  // The chunked reply spells "hello" as chunks of 2 and 3 bytes, closed by a chunk of size 0. The
  // 401 must come through despite its Negotiate challenge, and the 302, given no Location header,
  // is returned like an ordinary response.
  for (const ServerReply& reply : {
           ServerReply{200, "hello", {}, Delivery::WithoutLength},
           ServerReply{
               200, "2\r\nhe\r\n3\r\nllo\r\n0\r\n\r\n", {{"Transfer-Encoding", "chunked"}}, Delivery::WithoutLength},
           ServerReply{401, "hello", {{"WWW-Authenticate", "Negotiate"}}},
           ServerReply{302, "hello"},
       }) {
    const LoopbackServer server(always(reply));
    EXPECT_EQ(must(fetch({.url = server.origin()})).body, "hello") << reply.status;
  }
}

TEST_F(Http, ABrokenExchangeIsAnErrorAndIsNotSentTwice) {
  for (const Delivery delivery : {Delivery::CutShort, Delivery::Drop}) {
    const LoopbackServer server(always({200, "0123456789", {}, delivery}));
    EXPECT_FALSE(fetch({.method = "POST", .url = server.origin(), .body = "x"})) << static_cast<int>(delivery);
    // A POST may already have taken effect when the connection breaks, so exactly one request may
    // reach the server.
    EXPECT_EQ(server.requests().size(), 1u);
  }
  EXPECT_FALSE(fetch({.url = "http://127.0.0.1:1"}));
}

TEST_F(Http, TheTimeLimitCoversTheWholeExchange) {
  for (const Delivery delivery : {Delivery::Stall, Delivery::StallInBody}) {
    const LoopbackServer server(always({200, "0123456789", {}, delivery}));
    EXPECT_EQ(error_of(fetch({.url = server.origin(), .timeout = 200ms})), http_timed_out);
  }

  // Here the server keeps sending a byte at short intervals. A timeout that restarts with each
  // arrival would never fire, so only a limit on the total time ends this fetch.
  auto listener = must(LoopbackListener::open());
  const auto url = fmt::format("http://127.0.0.1:{}", listener.port());
  auto outcome = std::async(std::launch::async, [&] { return fetch({.url = url, .timeout = 300ms}); });
  std::optional<PendingRequest> trickle;
  while (outcome.wait_for(10ms) != std::future_status::ready) {
    // The head goes out once, when the request is first seen. Send results are ignored because the
    // client may hang up at any moment.
    if (!trickle && (trickle = must(listener.next_request(10ms)))) ignore(trickle->send_head(200, {}));
    if (trickle) ignore(trickle->send("x"));
  }
  EXPECT_EQ(error_of(outcome.get()), http_timed_out);
}

TEST_F(Http, TheSinkCanEndTheExchange) {
  const LoopbackServer server(always({200, "0123456789", {}, Delivery::StallInBody}));
  const auto accept = [](const auto&) { return Result<void>(); };
  const auto refuse = [](const auto&) { return Result<void>(fail("enough")); };
  // Either callback can refuse, and its error becomes the result of the whole call. The server
  // stalls within the body, so the exchange must not wait for the rest.
  EXPECT_EQ(error_of(http_stream(*transport, {.url = server.origin()}, {refuse, accept})), "enough");
  EXPECT_EQ(error_of(http_stream(*transport, {.url = server.origin()}, {accept, refuse})), "enough");
}

// Each is refused once it passes the limit, before the sink takes more, and the transfer ends there: the server's
// stream stops, so the next request is answered.
TEST_F(Http, ABodyEndsAtItsLimit) {
  constexpr std::uint64_t limit = 1024 * 1024;
  // The second value is the most the sink may have taken. Endless bodies may deliver up to the
  // limit, but one that announces 300 times the limit can be refused from its length, before a
  // single byte is passed on.
  const std::pair<ServerReply, std::uint64_t> cases[] = {{ServerReply::endless(/*chunked=*/true), limit},
                                                         {ServerReply::endless(/*chunked=*/false), limit},
                                                         {ServerReply::of_length(300 * limit), 0}};
  for (const auto& [reply, most_taken] : cases) {
    const LoopbackServer server([&](const IncomingRequest& request) {
      return request.path() == "/next" ? ServerReply{200, "next"} : reply;
    });
    std::uint64_t taken = 0;
    const auto accept = [](const auto&) { return Result<void>(); };
    const auto count = [&](std::string_view piece) {
      taken += piece.size();
      return Result<void>();
    };
    EXPECT_EQ(error_of(http_stream(*transport, {.url = server.origin(), .largest_body = limit}, {accept, count})),
              "phản hồi của máy chủ vượt quá giới hạn 1 MB");
    EXPECT_LE(taken, most_taken);
    EXPECT_EQ(must(fetch({.url = server.origin() + "/next", .timeout = 10s})).body, "next");
  }

  // A body of exactly the limit is accepted and one byte more is refused. The message gives
  // 1,048,576 as 1 MB, but 1,048,575 in bytes.
  const LoopbackServer server(always({200, std::string(limit, 'x'), {}, Delivery::WithoutLength}));
  EXPECT_EQ(must(fetch({.url = server.origin(), .largest_body = limit})).body.size(), limit);
  EXPECT_EQ(error_of(fetch({.url = server.origin(), .largest_body = limit - 1})),
            "phản hồi của máy chủ vượt quá giới hạn 1048575 byte");
}

TEST_F(Http, RedirectsKeepCredentialsOnlyWithinTheOrigin) {
  // Declared before the server whose handler refers to it, so it also outlives that server.
  const LoopbackServer other(always({200, "arrived"}));
  const LoopbackServer server([&](const IncomingRequest& request) {
    // "../c" resolved against /a/b gives /c on the same origin, where 307 keeps method, body and
    // token. The 302 then leads to another origin, where the POST becomes a GET without body or
    // token.
    return request.path() == "/a/b" ? ServerReply::redirect("../c", 307) : ServerReply::redirect(other.origin(), 302);
  });
  const HttpRequest request{"POST", server.origin() + "/a/b", {{"Authorization", "Bearer t"}}, "secret"};
  EXPECT_EQ(must(fetch(request)).body, "arrived");

  using testing::FieldsAre;
  using Header = testing::Matcher<const HttpHeaders::value_type&>;
  const auto has_token = testing::Contains(Header(testing::Key("Authorization")));
  EXPECT_THAT(server.requests().back(), FieldsAre("POST", "/c", has_token, "secret"));
  EXPECT_THAT(other.requests().back(), FieldsAre("GET", "/", testing::Not(has_token), ""));
}

TEST_F(Http, RedirectsEndWhereThePolicySays) {
  const LoopbackServer server(always(ServerReply::redirect("/again")));
  EXPECT_EQ(error_of(fetch({.url = server.origin()})), "too many redirects");
  // The first request plus ten followed redirects.
  EXPECT_EQ(server.requests().size(), 11u);

  // The policy sees the absolute target and the number of redirects already followed. It allows
  // the first (0) and refuses the second (1), so two more requests bring the total to 13.
  const auto once = [](const std::string& url, int followed) { return followed < 1 ? Result<void>() : fail(url); };
  EXPECT_EQ(error_of(fetch({.url = server.origin()}, once)), server.origin() + "/again");
  EXPECT_EQ(server.requests().size(), 13u);
}

TEST_F(Http, RefusesOtherSchemesAndSmuggledHeaders) {
  const LoopbackServer server(always(ServerReply::redirect("file:///etc/passwd")));
  // The line break would start a second header. Had the request been sent, the server's redirect
  // would have produced the scheme error below instead.
  EXPECT_EQ(error_of(fetch({.url = server.origin(), .headers = {{"X", "a\r\nHost: b"}}})), "invalid value of header X");
  EXPECT_EQ(error_of(fetch({.url = server.origin()})), "URL scheme is not allowed");
}

TEST_F(Http, ServesSeveralThreadsAtOnce) {
  const LoopbackServer server([](const IncomingRequest& request) { return ServerReply{200, request.query()}; });
  std::vector<std::future<Result<HttpResponse>>> running;
  for (int i = 0; i < 16; ++i) {
    // The index is copied, since the loop changes it while the thread runs. It comes back as the
    // body, so replies swapped between threads are noticed.
    running.push_back(
        std::async(std::launch::async, [&, i] { return fetch({.url = fmt::format("{}?{}", server.origin(), i)}); }));
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(must(running[i].get()).body, std::to_string(i));
}

TEST_F(Http, TheListenerDropsWhatIsNoRequestAndGoesOn) {
  auto listener = must(LoopbackListener::open(/*largest_body=*/4));
  const auto address = fmt::format("://127.0.0.1:{}", listener.port());
  // Running out of time without a request is a success holding an empty optional, not an error.
  EXPECT_FALSE(must(listener.next_request(0ms)));

  // The three fetches run in sequence: a TLS handshake on a plain port, a body of 8 bytes where 4
  // are allowed, and a proper request. Only the last may come out of next_request.
  auto browser = std::async(std::launch::async, [&] {
    EXPECT_FALSE(fetch({.url = "https" + address, .timeout = 2s}));
    EXPECT_FALSE(fetch({.method = "POST", .url = "http" + address, .body = "too long"}));
    return fetch({.url = "http" + address + "/callback?code=1"});
  });
  auto request = must(listener.next_request(60s)).value();
  EXPECT_EQ(request.target, "/callback?code=1");
  must(request.respond({200, {{"Cache-Control", "no-store"}}, "Xong"}));
  const auto response = must(browser.get());
  EXPECT_EQ(response.body, "Xong");
  EXPECT_EQ(response.header("Cache-Control"), "no-store");
}

}  // namespace
}  // namespace orvane
