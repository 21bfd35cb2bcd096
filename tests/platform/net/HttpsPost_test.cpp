/*
 * Runs HttpsPost against a real TLS server on the loopback address and checks how each ending is
 * reported: success, an error status as ProtocolError, and a failed connection or certificate
 * check as ConnectionError. A script makes the certificates; Server presents one of them, and a
 * test registers the authority file the client is to accept. Those files are static state of
 * HttpsPost, so the fixture clears them around each test. Start returns while the request still
 * runs, so Finish polls Done before a result is read.
 */
#include <httplib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "platform/net/HttpsPost.h"

namespace {

using engine::HttpsOutcome;
using engine::HttpsPost;
using testing::HasSubstr;

// The script runs on the first call only; later calls return the same folder.
std::filesystem::path Certificates() {
    static const std::filesystem::path folder = [] {
        // One folder per process: ctest runs the tests of this file side by side.
        const std::filesystem::path made =
            std::filesystem::path(::testing::TempDir()) / ("https_certs_" + std::to_string(getpid()));
        // The folder is quoted for the shell, so a temporary path with spaces stays one argument.
        const std::string command =
            std::string(WATERSORT_SOURCE_DIR) + "/tests/support/make_test_certs.sh '" + made.string() + "'";
        // ASSERT cannot be used here, because it returns without a value and this lambda has to
        // return a path.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return made;
    }();
    return folder;
}

// A loopback HTTPS server on its own thread, answering /echo with what it received.
class Server {
public:
    // The name picks a certificate and its key, so a test can present one that does not fit the
    // host.
    explicit Server(const std::string& certificate = "server")
        : server_((Certificates() / (certificate + ".pem")).c_str(),
                  (Certificates() / (certificate + ".key")).c_str()) {
        // Joins both headers and the body with bars, so a single comparison covers all that was
        // sent.
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" +
                                     request.get_header_value("Accept") + "|" + request.body,
                                 "text/plain");
        });
        server_.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("{\"code\": 1}", "application/json");
        });
        server_.Post("/drop", [](const httplib::Request&, httplib::Response& response) {
            // Announces 64 bytes, but the provider gives up at once, so the connection ends before
            // the body is complete.
            response.set_content_provider(64, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        });
        server_.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the 2.5 seconds the cancelling test allows.
            std::this_thread::sleep_for(std::chrono::seconds(3));
            response.set_content("late", "text/plain");
        });
        // The system picks a free port, so servers running side by side do not collide. Binding
        // before the thread starts means port_ is known before Url is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server accepts requests, so that no test posts to it or stops it too
        // early.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~Server() {
        // Stopping makes listen_after_bind return, without which join would wait forever. The join
        // is needed because destroying a running std::thread ends the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& host, const std::string& path) const {
        return "https://" + host + ":" + std::to_string(port_) + path;
    }

private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

// Takes over the post and hands it back once it is done. After 20 seconds it records a failure and
// returns the post anyway, so a hanging request cannot block the run.
HttpsPost Finish(HttpsPost post) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!post.Done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(post.Done());
    return post;
}

HttpsPost PostTo(const std::string& url, std::string body = "{\"a\":1}") {
    return Finish(HttpsPost::Start(
        {url,
         std::move(body),
         {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}}}));
}

class HttpsPostTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpsPost::ForgetTrustedAuthorityFilesForTests();
        Certificates();
    }
    void TearDown() override { HttpsPost::ForgetTrustedAuthorityFilesForTests(); }
    // This authority signed the "server" and "wrong-host" certificates; until it is registered
    // both are refused.
    static void TrustTestAuthority() { HttpsPost::TrustAuthorityFile((Certificates() / "ca.pem").string()); }
};

TEST_F(HttpsPostTest, PostsTheBodyAndHeadersToATrustedServer) {
    Server server;
    TrustTestAuthority();
    // The certificate has to hold for the address as well as for the name.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        HttpsPost post = PostTo(server.Url(host, "/echo"), "{\"name\":\"张三\"}");
        EXPECT_EQ(post.Outcome(), HttpsOutcome::Success) << post.Error();
        EXPECT_EQ(post.StatusCode(), 200);
        EXPECT_EQ(post.Body(), "application/json;charset=utf-8|application/json|{\"name\":\"张三\"}");
        EXPECT_EQ(post.Error(), "");
    }
}

// The order of the cases matters, because registered authorities stay until TearDown. The first
// needs none registered, the second adds an unrelated one, and the third adds the right one so
// that only the host name is left to fail.
TEST_F(HttpsPostTest, APeerThatCannotBeTrustedIsRefused) {
    {
        Server server;
        HttpsPost post = PostTo(server.Url("127.0.0.1", "/echo"));  // only the system's authorities
        EXPECT_EQ(post.Outcome(), HttpsOutcome::ConnectionError);
        EXPECT_EQ(post.Body(), "");
        EXPECT_THAT(post.Error(), testing::Not(testing::IsEmpty()));
    }
    {
        Server server;
        HttpsPost::TrustAuthorityFile((Certificates() / "other-ca.pem").string());
        EXPECT_EQ(PostTo(server.Url("127.0.0.1", "/echo")).Outcome(), HttpsOutcome::ConnectionError);
    }
    {
        Server server("wrong-host");  // signed by the trusted authority, for another name
        TrustTestAuthority();
        HttpsPost post = PostTo(server.Url("127.0.0.1", "/echo"));
        EXPECT_EQ(post.Outcome(), HttpsOutcome::ConnectionError);
        EXPECT_EQ(post.Body(), "");
    }
}

TEST_F(HttpsPostTest, OnlyHttpsIsSpoken) {
    Server server;
    TrustTestAuthority();
    HttpsPost post = PostTo("http://127.0.0.1:1/echo");
    EXPECT_EQ(post.Outcome(), HttpsOutcome::ConnectionError);
    EXPECT_THAT(post.Error(), testing::Not(testing::IsEmpty()));
}

TEST_F(HttpsPostTest, ErrorStatusesAndDroppedConnectionsAreFailures) {
    Server server;
    TrustTestAuthority();
    // A complete answer with an error status keeps its code, unlike a connection that failed.
    HttpsPost broken = PostTo(server.Url("127.0.0.1", "/broken"));
    EXPECT_EQ(broken.Outcome(), HttpsOutcome::ProtocolError);
    EXPECT_EQ(broken.StatusCode(), 500);
    EXPECT_THAT(broken.Error(), HasSubstr("500"));
    // An answer cut short must not pass for a success, nor leave part of its body behind.
    HttpsPost dropped = PostTo(server.Url("127.0.0.1", "/drop"));
    EXPECT_EQ(dropped.Outcome(), HttpsOutcome::ConnectionError);
    EXPECT_EQ(dropped.Body(), "");
    HttpsPost nobody = PostTo("https://127.0.0.1:1/echo");
    EXPECT_EQ(nobody.Outcome(), HttpsOutcome::ConnectionError);
}

TEST_F(HttpsPostTest, APostLetGoOfWhileRunningIsCancelled) {
    Server server;
    TrustTestAuthority();
    const auto started = std::chrono::steady_clock::now();
    {
        // Destroyed at the end of the block while the server is still sleeping. The pause before
        // that lets the request get under way.
        HttpsPost post = HttpsPost::Start({server.Url("127.0.0.1", "/slow"), "x", {}});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(post.Done());
    }
    // A destructor that waited for the answer would need about 3 seconds. The server outlives this
    // check, so its own shutdown is not measured.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500));
}

}  // namespace
