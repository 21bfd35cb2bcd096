/*
 * Checks how libcurl is loaded at run time: which files CurlLibrary::Open accepts, and what a
 * request reports when the library is absent. A failed load leaves its reason in the CurlLibrary
 * object, and the transfer passes that on in its result and logs it once. The second test hands
 * the transfer a function returning a library that failed to load, so it works the same where
 * libcurl is installed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/net/linux/CurlHttpsTransfer.h"
#include "platform/net/linux/CurlLibrary.h"

namespace {

using engine::detail::CurlLibrary;
using testing::HasSubstr;

TEST(CurlLibraryTest, OpensOnlyALibraryWithEveryFunctionTheTransportCalls) {
    struct Case {
        const char* file;
        bool loads;
        const char* errorNames;  // what the error must name when it does not load
    };
    // The first row needs libcurl.so.4 on the machine that runs the test.
    const Case cases[] = {
        {"libcurl.so.4", true, ""},
        {"libcurl-not-installed.so.4", false, "libcurl-not-installed.so.4"},
        // There, but without libcurl's functions: the first one looked up is named.
        {"libc.so.6", false, "curl_global_init"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CurlLibrary library = CurlLibrary::Open(c.file);
        EXPECT_EQ(library.Loaded(), c.loads);
        if (c.loads) {
            EXPECT_EQ(library.Error(), "");
            EXPECT_NE(library.Functions().easyPerform, nullptr);
            // The certificate store function has to be found as well, not just those of curl.
            EXPECT_NE(library.Functions().x509StoreLoadFile, nullptr);
        } else {
            EXPECT_THAT(library.Error(), HasSubstr(c.errorNames));
            // Stays null even for libc.so.6, where the file itself can be opened.
            EXPECT_EQ(library.Functions().easyInit, nullptr);
        }
    }
}

// The static keeps the returned reference valid and gives both requests the same failed library.
const CurlLibrary& MissingLibrary() {
    static const CurlLibrary missing = CurlLibrary::Open("libcurl-not-installed.so.4");
    return missing;
}

TEST(CurlLibraryTest, WithoutTheLibraryARequestFailsWithTheReasonLoggedOnce) {
    std::vector<std::string> errors;
    const engine::ScopedLogSubscription subscription(
        [&errors](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    // Two requests, because each has to carry the reason in its own result while the log gets it
    // once.
    for (int request = 0; request < 2; ++request) {
        auto transfer = engine::detail::StartCurlHttpsTransfer(
            {"https://127.0.0.1:9/never", "{}", {{"Accept", "application/json"}}}, {}, &MissingLibrary);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!transfer->Done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The result is read only after Done, so a timeout stops the test here.
        ASSERT_TRUE(transfer->Done());
        EXPECT_EQ(transfer->Result().outcome, engine::HttpsOutcome::ConnectionError);
        EXPECT_THAT(transfer->Result().error, HasSubstr("libcurl-not-installed.so.4"));
        EXPECT_EQ(transfer->Result().body, "");
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("the HTTPS client library could not be loaded"));
}

}  // namespace
