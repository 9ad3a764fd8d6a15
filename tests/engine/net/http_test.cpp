/*
 * Runs engine::Http against real servers on the local machine and checks what a request reports
 * when it succeeds, fails, stalls, is redirected or is dropped. A test registers its routes,
 * starts a request with get and then runs frames until the request is ready, because results are
 * picked up as frames run. HttpTest holds the engine, the module and a plain server for this;
 * tests of HTTPS or stalling add a server of their own. Limits are chosen so that only the one
 * under test can end the request.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "engine/net/http_module.h"
#include "engine/net/local_http_server.h"
#include "engine/net/frames.h"
#include "engine/net/stalling_server.h"
#include "support/engine_fixture.h"

namespace {

using engine::HttpRequest;

// Members are built in the order written and destroyed in reverse: the module needs the engine at
// construction, and the server stops first at the end. The destructor body runs before all of
// that, so the engine shuts down while module and server still exist.
class HttpTest : public ::testing::Test {
protected:
    ~HttpTest() override { fixture.engine().shutdown(); }  // before the module below goes

    // Gives up after runFramesUntil's 20000 frames, each followed by a sleep of at least 0.5 ms,
    // so after 10 s or more. That is recorded as a failure, but the request is returned all the
    // same, perhaps not ready.
    std::shared_ptr<HttpRequest> fetch(const std::string& url, engine::HttpLimits limits = {}) {
        auto request = module.http().get(url, limits);
        EXPECT_TRUE(runFramesUntil(fixture.engine(), [&] { return request->ready(); }));
        return request;
    }

    testing_support::EngineFixture fixture;
    engine::HttpModule module{fixture.engine()};
    LocalHttpServer server;
};

// A component whose waiting routine awaits a request, as the game's fetch does.
class Fetcher : public engine::Component {
public:
    std::string url;
    std::string body;
    // Stays -1 until the routine resumes; the test polls it, so it is written after the body.
    std::int64_t resumedInFrame = -1;

protected:
    void start() override { startRoutine(fetch()); }

private:
    engine::Routine fetch() {
        // The routine keeps its own shared pointer across the wait, since a request that nobody
        // holds is cancelled.
        const auto request = service<engine::Http>().get(url);
        co_await *request;
        body = request->body();
        resumedInFrame = engine().time().frameCount();
    }
};

TEST_F(HttpTest, ARoutineAwaitsTheResponseOnTheMainThread) {
    server.serve("/doc", 200, R"({"Time":30})");
    auto& fetcher = fixture.world().create("Fetcher").add<Fetcher>();
    // The address is filled in after add, so the test relies on start() running no earlier than
    // the first frame below.
    fetcher.url = server.url("/doc");
    fixture.frames(1);
    EXPECT_EQ(fetcher.resumedInFrame, -1);  // never in the frame that sent it
    ASSERT_TRUE(runFramesUntil(fixture.engine(), [&] { return fetcher.resumedInFrame > 0; }));
    EXPECT_EQ(fetcher.body, R"({"Time":30})");
    // Frame 1 sent the request, so the answer has to arrive in a later one.
    EXPECT_GT(fetcher.resumedInFrame, 1);
    EXPECT_EQ(module.http().inFlight(), 0u);
}

TEST_F(HttpTest, ResponsesOfEveryStatusCarryTheirBody) {
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    const Case cases[] = {{"/ok", 200, "plain text"}, {"/fault", 500, R"({"error":"down"})"}, {"/empty", 200, ""},
                          {"/missing", 404, "not here"}};
    // All routes go in before the first fetch, as LocalServer requires.
    for (const Case& entry : cases) server.serve(entry.path, entry.status, entry.body);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.path);
        const auto request = fetch(server.url(entry.path));
        // A 404 or 500 is still an answer: connectionError is kept for requests that got no usable
        // response, and the caller looks at status for the rest.
        EXPECT_FALSE(request->connectionError()) << request->error();
        EXPECT_EQ(request->status(), entry.status);
        EXPECT_EQ(request->body(), entry.body);
    }
}

TEST_F(HttpTest, FailuresEndAsConnectionErrorsWithoutABody) {
    const std::string big(2000, 'x');
    server.serve("/big", 200, big);
    // Chunked sending gives no length in advance: ten writes of 2000 bytes make 20000, so the cap
    // of 1000 can only be noticed by counting what arrives.
    server.server().Get("/big-chunked", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [&](std::size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 10; ++i) sink.write(big.data(), big.size());
            sink.done();
            return true;
        });
    });
    // The handler runs on the server's thread, perhaps until after this body has returned.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    // The wait ends when the test sets the flag after its loop. The server joins its threads when
    // it stops, so a flag left unset would hang the teardown; the loop uses EXPECT and not ASSERT
    // so that a failing case still gets there.
    server.server().Get("/silent", [released](const httplib::Request&, httplib::Response& response) {
        while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("too late", "text/plain");
    });
    // Each set isolates one limit: 20 s is ample for a local transfer, so only the 1000 bytes can
    // end it, while the silent route sends nothing within 200 ms and so never comes near its cap.
    const engine::HttpLimits small{.timeout = std::chrono::milliseconds(20'000), .maxBodyBytes = 1000};
    const engine::HttpLimits impatient{.timeout = std::chrono::milliseconds(200), .maxBodyBytes = 1024};
    struct Case {
        const char* name;
        std::string url;
        engine::HttpLimits limits;
        const char* errorMentions;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedLocalPort()) + "/", {}, ""},
        {"over the cap", server.url("/big"), small, "larger than 1000 bytes"},
        {"over the cap, no length given", server.url("/big-chunked"), small, "larger than 1000 bytes"},
        {"never answers", server.url("/silent"), impatient, ""},
        {"not a web address", "file:///etc/hostname", {}, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto request = fetch(entry.url, entry.limits);
        EXPECT_TRUE(request->connectionError());
        EXPECT_TRUE(request->body().empty());
        EXPECT_FALSE(request->error().empty());
        EXPECT_NE(request->error().find(entry.errorMentions), std::string::npos) << request->error();
    }
    *released = true;
}

TEST_F(HttpTest, HttpsVerifiesTheServersCertificate) {
    const std::string fixtures = std::string(GYRO_TEST_FIXTURES) + "/engine/net/fixtures/";
    // The certificate is signed by itself and this test does not call trustOnly, so verification
    // has no ground to accept it.
    LocalServer<httplib::SSLServer> secure((fixtures + "self_signed_cert.pem").c_str(),
                                           (fixtures + "self_signed_key.pem").c_str());
    secure.serve("/doc", 200, "{}");
    const auto request = fetch(secure.url("/doc", "https"));
    EXPECT_TRUE(request->connectionError());
    EXPECT_EQ(secure.hits(), 0);  // the handshake failed before any request was made
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
}

// The connect limit and the whole-request limit each end a stalled download, with short limits in
// place of the shipped 5 s and 10 s. The trickling server keeps the transfer busy (a byte every
// 100 ms against a 1.5 s cap), so only a cap on the whole request can end it.
TEST_F(HttpTest, StalledServersAreCutOffByTheConnectAndWholeRequestLimits) {
    using std::chrono::milliseconds;
    using Stall = StallingServer::Stall;
    struct Case {
        const char* name;
        Stall stall;
        engine::HttpLimits limits;
        const char* errorMentions;
    };
    // In each case the limit not under test is 60 s, far above the other. If the short one failed
    // to work, the request would not end in time and its message would not match.
    const Case cases[] = {
        {"never connects", Stall::Connect, {.connectTimeout = milliseconds(300), .timeout = milliseconds(60'000)},
         "connect"},
        {"accepts and never answers", Stall::Answer,
         {.connectTimeout = milliseconds(60'000), .timeout = milliseconds(300)}, "timed out"},
        {"trickles", Stall::Trickle, {.connectTimeout = milliseconds(60'000), .timeout = milliseconds(1500)},
         "timed out"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const StallingServer stalling(entry.stall, milliseconds(100));
        const auto request = fetch(stalling.url(), entry.limits);
        EXPECT_TRUE(request->connectionError());
        // The transfer library words a connect time-out as "Failed to connect" or "Connection
        // timeout", depending on where in the connect it was cut.
        std::string error = request->error();
        // Lower case lets "connect" match both wordings. The parameter is unsigned char because
        // tolower is undefined for negative values other than EOF.
        std::ranges::transform(error, error.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(error.find(entry.errorMentions), std::string::npos) << request->error();
        if (entry.stall == Stall::Trickle) {
            // At one byte per 100 ms, 1.5 s leaves room for about 15 bytes; asking for more than 3
            // proves the trickle while allowing for a slow machine.
            EXPECT_GT(stalling.bytesSent(), 3);  // it was never idle for long
        }
    }
}

TEST_F(HttpTest, AnHttpsRequestIsOnlyRedirectedToHttps) {
    const std::string fixtures = std::string(GYRO_TEST_FIXTURES) + "/engine/net/fixtures/";
    LocalServer<httplib::SSLServer> secure((fixtures + "self_signed_cert.pem").c_str(),
                                           (fixtures + "self_signed_key.pem").c_str());
    // Without this every HTTPS fetch here would fail on the certificate, and the refused redirect
    // below would pass for the wrong reason.
    module.http().trustOnly(fixtures + "self_signed_cert.pem");
    server.serve("/doc", 200, "plain");
    secure.serve("/doc", 200, "secure");
    secure.server().Get("/to-plain", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(server.url("/doc"));
    });
    secure.server().Get("/to-secure", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(secure.url("/doc", "https"));
    });
    server.server().Get("/up", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(secure.url("/doc", "https"));
    });

    const auto down = fetch(secure.url("/to-plain", "https"));
    EXPECT_TRUE(down->connectionError());
    EXPECT_EQ(server.hits(), 0);  // the plain server was never asked

    // The same kind of redirect, but to HTTPS, must be followed; this shows that the refusal above
    // concerns the target's scheme and not redirects as such.
    const auto across = fetch(secure.url("/to-secure", "https"));
    EXPECT_EQ(across->status(), 200) << across->error();
    EXPECT_EQ(across->body(), "secure");

    // Going from HTTP to HTTPS is allowed, so the rule works in one direction only.
    const auto up = fetch(server.url("/up"));
    EXPECT_EQ(up->status(), 200) << up->error();
    EXPECT_EQ(up->body(), "secure");
}

TEST_F(HttpTest, DroppingARequestCancelsIt) {
    // The handler runs on the server's thread, perhaps until after this body has returned.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    // As in the failure test, the flag must be set before the server can finish stopping, so the
    // checks below do not return early.
    server.server().Get("/slow", [released](const httplib::Request&, httplib::Response& response) {
        while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("late", "text/plain");
    });
    // The returned pointer is discarded, so the caller's hold on the request ends with this
    // statement.
    module.http().get(server.url("/slow"));
    // Letting go does not remove the request at once: it still counts as in flight until the next
    // frame clears it.
    EXPECT_EQ(module.http().inFlight(), 1u);
    fixture.frames(1);
    EXPECT_EQ(module.http().inFlight(), 0u);
    *released = true;
}

// Without the transfer library the game goes on: each request ends as a connection error naming
// what is missing, and the log says so once, however many requests there are.
TEST(HttpWithoutLibrary, RequestsEndAsConnectionErrorsAndTheLogSaysSoOnce) {
    testing_support::EngineFixture fixture;
    // The second argument names the library to load; this name is meant not to exist, which makes
    // loading fail on any machine.
    engine::HttpModule module{fixture.engine(), "libgyrorun-no-such-transfer-library.so.4"};
    LocalHttpServer server;
    server.serve("/doc", 200, "{}");
    const auto first = module.http().get(server.url("/doc"));
    ASSERT_TRUE(runFramesUntil(fixture.engine(), [&] { return first->ready(); }));
    // Sent after the first request has already failed, to show that a later one gets the same
    // error, within a single frame, without a second line in the log.
    const auto second = module.http().get(server.url("/doc"));
    fixture.frames(1);
    for (const auto& request : {first, second}) {
        EXPECT_TRUE(request->ready());
        EXPECT_TRUE(request->connectionError());
        EXPECT_NE(request->error().find("libgyrorun-no-such-transfer-library.so.4"), std::string::npos)
            << request->error();
    }
    EXPECT_EQ(server.hits(), 0);
    EXPECT_EQ(std::ranges::count_if(fixture.log(),
                                    [](const std::string& line) {
                                        return line.starts_with("[engine] the HTTP library cannot be loaded");
                                    }),
              1);
    EXPECT_EQ(module.http().inFlight(), 0u);
    // This test does not use HttpTest, so it has to shut the engine down itself while the module
    // still exists.
    fixture.engine().shutdown();
}

}  // namespace
