#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestServer.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/WebRequest.h"
#include "engine/media/Texture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Steps the services stage as frames would, until the condition holds (5 s at most).
bool Pump(const std::function<bool()>& until) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!until()) {
        if (std::chrono::steady_clock::now() > end) return false;
        FrameHooks::Run(FrameStage::Services);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Finish(const std::shared_ptr<WebRequest>& request) {
    bool notified = false;
    request->OnDone([&](WebRequest&) { notified = true; });
    request->Send();
    return Pump([&] { return notified; });
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WebRequestTest, ResultsFollowTheStatusAndKeepTheBody) {
    ::test::TestServer server;
    struct Case {
        std::string url;
        WebResult result;
        int status;
        std::string text;
    };
    const Case cases[] = {
        {server.Url("/hello"), WebResult::Success, 200, "hello"},
        {server.Url("/redirect"), WebResult::Success, 200, "hello"},
        {server.Url("/missing"), WebResult::ProtocolError, 404, "not here"},
        {server.Url("/broken"), WebResult::ProtocolError, 500, "oops"},
        {server.Url("/truncated"), WebResult::ConnectionError, 200, "0123456789"},
        {server.Url("/to-local-file"), WebResult::ConnectionError, 302, ""},
        {"http://127.0.0.1:1/nothing-listens", WebResult::ConnectionError, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->text(), c.text);
        EXPECT_EQ(request->error().empty(), c.result == WebResult::Success);
    }
    auto hello = WebRequest::Get(server.Url("/hello"));
    ASSERT_TRUE(Finish(hello));
    EXPECT_EQ(hello->responseHeader("x-answer"), "42");
    EXPECT_EQ(hello->bytes().size(), 8u) << "bytes keep the byte-order mark";
    EXPECT_EQ(hello->progress(), 1.0f);
}

TEST(WebRequestTest, OtherSchemesFailAtOnceAndReportInTheNextPoll) {
    for (const char* url : {"ftp://127.0.0.1/file", "javascript:alert(1)", "no scheme"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        int notified = 0;
        request->OnDone([&](WebRequest&) { ++notified; });
        request->Send();
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), WebResult::ConnectionError);
        EXPECT_EQ(notified, 0) << "callbacks run in the services stage only";
        FrameHooks::Run(FrameStage::Services);
        FrameHooks::Run(FrameStage::Services);
        EXPECT_EQ(notified, 1);
    }
}

TEST(WebRequestTest, PostsSendFieldsBodiesAndHeaders) {
    ::test::TestServer server;
    auto form =
        WebRequest::PostForm(server.Url("/echo"), {{"name", "x y&z"}, {"n", "1"}, {"\xe4\xb8\xad", "="}});
    form->SetHeader("X-Test", "first");
    form->SetHeader("x-test", "second");
    ASSERT_TRUE(Finish(form));
    EXPECT_EQ(form->text(), "application/x-www-form-urlencoded|second|name=x%20y%26z&n=1&%E4%B8%AD=%3D");
    EXPECT_EQ(WebRequest::FormEncode({{"data", "{\"a\":\"b&c\"}"}}), "data=%7B%22a%22%3A%22b%26c%22%7D");

    std::string raw("{\"a\":\0}", 7);
    auto post = WebRequest::Post(server.Url("/echo"), raw, "application/json");
    ASSERT_TRUE(Finish(post));
    EXPECT_EQ(post->text(), "application/json||" + raw);
}

TEST(WebRequestTest, ASilentTransferTimesOutAndAnAbortEndsItQuietly) {
    ::test::TestServer server;
    auto idle = WebRequest::Get(server.Url("/stall"));
    idle->idleTimeout = 0.15f;
    ASSERT_TRUE(Finish(idle));
    EXPECT_EQ(idle->result(), WebResult::TimedOut);
    EXPECT_EQ(idle->text(), "a");

    auto total = WebRequest::Get(server.Url("/stall"));
    total->idleTimeout = 0;
    total->totalTimeout = 0.15f;
    ASSERT_TRUE(Finish(total));
    EXPECT_EQ(total->result(), WebResult::TimedOut);

    auto aborted = WebRequest::Get(server.Url("/stall"));
    int calls = 0;
    aborted->OnChunk([&](std::span<const uint8_t>) { ++calls; });
    aborted->OnDone([&](WebRequest&) { ++calls; });
    aborted->Send();
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    aborted->Abort();
    EXPECT_EQ(aborted->result(), WebResult::Aborted);
    EXPECT_EQ(WebRequest::activeCount(), 0);
    int before = calls;
    for (int i = 0; i < 5; ++i) FrameHooks::Run(FrameStage::Services);
    EXPECT_EQ(calls, before) << "nothing of an aborted request runs";
}

// Frames that wait for a transfer's news see a late answer within a few of
// them; frames that do not would run out long before it came.
TEST(WebRequestTest, AFrameLoopAwaitingTransfersMeetsALateAnswer) {
    ::test::TestServer server;
    WebRequest::AwaitTransfers(0.05);  // nothing runs: back at once
    auto request = WebRequest::Get(server.Url("/late"));
    bool done = false;
    request->OnDone([&](WebRequest&) { done = true; });
    request->Send();
    for (int frame = 0; frame < 200 && !done; ++frame) {
        WebRequest::AwaitTransfers(0.05);
        FrameHooks::Run(FrameStage::Services);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(request->text(), "late");
}

TEST(WebRequestTest, ALargeDownloadStreamsIntoAFileWithProgress) {
    ::test::TestServer server;
    ::test::TempFolder folder;
    auto target = folder / "level.zip";
    std::ofstream(target) << std::string(::test::TestServer::kLargeSize + 5000, 'z');

    auto request = WebRequest::Get(server.Url("/large"));
    request->ToFile(target.string());
    std::vector<float> progress;
    size_t chunked = 0;
    request->OnProgress([&](float p) { progress.push_back(p); });
    request->OnChunk([&](std::span<const uint8_t> chunk) { chunked += chunk.size(); });
    ASSERT_TRUE(Finish(request));
    ASSERT_EQ(request->result(), WebResult::Success) << request->error();
    EXPECT_TRUE(request->bytes().empty()) << "the body went to the file";
    EXPECT_EQ(chunked, ::test::TestServer::kLargeSize);
    EXPECT_EQ(request->contentLength(), static_cast<int64_t>(::test::TestServer::kLargeSize));
    EXPECT_TRUE(Read(target) == ::test::TestServer::LargeBody(::test::TestServer::kLargeSize))
        << "truncated first, then every chunk in order";
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);

    auto unwritable = WebRequest::Get(server.Url("/hello"));
    unwritable->ToFile((folder / "no" / "folder" / "x").string());
    ASSERT_TRUE(Finish(unwritable));
    EXPECT_EQ(unwritable->result(), WebResult::FileError);
}

TEST(WebRequestTest, ABodyPastItsCapEndsTheTransferInMemoryAndInAFile) {
    ::test::TestServer server;
    ::test::TempFolder folder;
    constexpr int64_t kCap = 200 * 1024;

    auto memory = WebRequest::Get(server.Url("/endless"));
    memory->maxBytes = kCap;
    ASSERT_TRUE(Finish(memory));
    EXPECT_EQ(memory->result(), WebResult::ConnectionError);
    EXPECT_TRUE(memory->tooLarge());
    EXPECT_LE(static_cast<int64_t>(memory->bytes().size()), kCap);

    auto file = WebRequest::Get(server.Url("/endless"));
    file->maxBytes = kCap;
    file->ToFile((folder / "endless").string());
    ASSERT_TRUE(Finish(file));
    EXPECT_TRUE(file->tooLarge());
    EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(folder / "endless")), kCap);

    // A length declared past the cap is refused before any of the body.
    auto declared = WebRequest::Get(server.Url("/large"));
    declared->maxBytes = kCap;
    ASSERT_TRUE(Finish(declared));
    EXPECT_TRUE(declared->tooLarge());
    EXPECT_EQ(declared->receivedBytes(), 0);

    auto exact = WebRequest::Get(server.Url("/large"));
    exact->maxBytes = static_cast<int64_t>(::test::TestServer::kLargeSize);
    ASSERT_TRUE(Finish(exact));
    EXPECT_EQ(exact->result(), WebResult::Success) << "a body of exactly the cap is taken";
    EXPECT_FALSE(exact->tooLarge());
}

TEST(WebRequestTest, LocalFilesReadThroughFileAddresses) {
    ::test::TempFolder folder;
    std::ofstream(folder / "icon.png", std::ios::binary) << "PNGDATA";
    auto upper = WebRequest::Get("FILE://" + (folder / "icon.png").string());
    ASSERT_TRUE(Finish(upper));
    EXPECT_EQ(upper->result(), WebResult::Success) << upper->error();
    EXPECT_EQ(upper->text(), "PNGDATA");
    EXPECT_EQ(upper->status(), 0);

    {
        engine::test::LogCapture log;
        EXPECT_FALSE(upper->texture()) << "not a picture";
        EXPECT_EQ(log.Count(LogSeverity::Error, "not a PNG or JPEG"), 1);
    }

    Texture2D picture(3, 2);
    picture.SetPixel(2, 1, Color::red());
    auto png = picture.EncodeToPNG();
    std::ofstream(folder / "real.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    auto image = WebRequest::Get("file://" + (folder / "real.png").string());
    ASSERT_TRUE(Finish(image));
    auto texture = image->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->GetPixel(2, 1), Color::red());
    EXPECT_TRUE(image->texture() == texture);

    std::ofstream(folder / "a b.txt") << "spaced";
    auto spaced = WebRequest::Get("file://" + folder.str() + "/a%20b.txt");
    ASSERT_TRUE(Finish(spaced));
    EXPECT_EQ(spaced->text(), "spaced");

    // Only a readable regular file is a success.
    std::filesystem::create_directories(folder / "folder");
    for (std::string path : {(folder / "absent.png").string(), (folder / "folder").string(),
                             (folder / "folder").string() + "/", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        auto missing = WebRequest::Get("file://" + path);
        ASSERT_TRUE(Finish(missing));
        EXPECT_EQ(missing->result(), WebResult::ConnectionError);
        EXPECT_FALSE(missing->error().empty());
    }
}

TEST(WebRequestTest, TlsIsVerifiedAgainstTheSystemAndTheExtraRoots) {
    ::test::TestServer server(true);
    struct Case {
        const char* name;
        bool trustTestRoot;
        std::string url;
        WebResult result;
    };
    const Case cases[] = {
        {"unknown root", false, server.Url("/hello"), WebResult::ConnectionError},
        {"trusted root", true, server.Url("/hello"), WebResult::Success},
        {"wrong host name", true, server.Url("127.0.0.1", "/hello"), WebResult::ConnectionError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest::SetExtraCertificates(c.trustTestRoot ? TEST_CERTS_DIR "/ca.pem" : "");
        auto request = WebRequest::Get(c.url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->result(), c.result) << request->error();
        if (c.result == WebResult::Success) {
            EXPECT_EQ(request->text(), "hello");
        }
    }
    WebRequest::SetExtraCertificates("");
}

// A redirect may not take a request far: a few hops, never down to plain
// http, and a request with credentials never to another host (here the
// same server under its other name).
TEST(WebRequestTest, RedirectsAreFollowedOnlyWhereTheyAreSafe) {
    ::test::TestServer plain;
    ::test::TestServer tls(true);
    WebRequest::SetExtraCertificates(TEST_CERTS_DIR "/ca.pem");
    const std::string elsewhere = plain.Url("localhost", "/hello");
    struct Case {
        std::string url;
        std::pair<std::string, std::string> header;
        bool credentials;
        WebResult result;
    };
    const Case cases[] = {
        {plain.Url("/hops/5"), {}, false, WebResult::Success},
        {plain.Url("/hops/6"), {}, false, WebResult::ConnectionError},
        {tls.Url("/to?to=" + tls.Url("/hello")), {}, false, WebResult::Success},
        {tls.Url("/to?to=" + plain.Url("/hello")), {}, false, WebResult::ConnectionError},
        {plain.Url("/to?to=" + tls.Url("/hello")), {}, false, WebResult::Success},
        {plain.Url("/to?to=" + elsewhere), {}, false, WebResult::Success},
        {plain.Url("/to?to=" + elsewhere), {"Authorization", "Bearer t"}, false, WebResult::ConnectionError},
        {plain.Url("/to?to=" + elsewhere), {"cookie", "session=1"}, false, WebResult::ConnectionError},
        {plain.Url("/to?to=" + elsewhere), {}, true, WebResult::ConnectionError},
        {plain.Url("/to?to=/hops/1"), {"Authorization", "Bearer t"}, true, WebResult::Success},
        {"http://user:secret@127.0.0.1:" + std::to_string(plain.port()) + "/to?to=" + elsewhere,
         {},
         false,
         WebResult::ConnectionError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " " + c.header.first);
        auto request = WebRequest::Get(c.url);
        if (!c.header.first.empty()) request->SetHeader(c.header.first, c.header.second);
        request->carriesCredentials = c.credentials;
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(request->text(), c.result == WebResult::Success ? "hello" : "");
    }
    WebRequest::SetExtraCertificates("");
}

struct Host : Behaviour {};

Routine Fetch(std::string url, std::vector<std::string>* trace) {
    auto request = WebRequest::Get(url);
    request->OnDone([trace](WebRequest&) { trace->push_back("done"); });
    co_await request->Send();
    trace->push_back("resumed " + request->text());
}

TEST(WebRequestTest, ARoutineResumesAfterTheRequestEnds) {
    ::test::TestServer server;
    engine::test::TreeBuilder tree;
    auto host = tree.Add<Host>("Host");
    std::vector<std::string> trace;
    host->StartRoutine(Fetch(server.Url("/hello"), &trace));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (trace.size() < 2 && std::chrono::steady_clock::now() < end) {
        tree.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"done", "resumed hello"}));
}

}  // namespace
