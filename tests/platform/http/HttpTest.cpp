/*
 * Runs the HTTP client against a real httplib server listening on a free loopback port in its own
 * thread. The tests post requests and drive the client by polling it until it is idle, so
 * completions arrive on the test's thread. One route echoes a form field, and the other holds its
 * reply until the fixture is torn down.
 */
#include "platform/http/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "platform/base/Object.h"

namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        _server.Post("/echo",
                     [](Request in, Response out) { out.set_content(in.get_param_value("name"), "text/plain"); });
        // The handler holds a shared future because std::function needs a copyable callable, and
        // get_future may be called only once.
        _server.Post("/stall", [over = _over.get_future().share()](Request, Response) { over.wait(); });
        _address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // Stalled handlers must be released first: the server waits for its workers when it stops,
        // so the join would otherwise hang.
        _over.set_value();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return _address + path; }

    HttpReply Send(HttpRequest request) {
        std::vector<HttpReply> replies;
        Http::Post(_owner, std::move(request), [&](const HttpReply& reply) { replies.push_back(reply); });
        for (; Http::busy(); Http::Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(replies.size(), 1u);
        // With no reply, at() throws instead of reading past the end.
        return replies.at(0);
    }

private:
    Object _owner;
    httplib::Server _server;
    std::promise<void> _over;
    std::string _address;
    std::thread _thread;
};

TEST_F(HttpTest, AFormArrivesAsItWasGiven) {
    const std::string name = "旅人 a&b=c+100%";
    const HttpReply reply = Send({Url("/echo"), {{"other", "1"}, {"name", name}}});
    EXPECT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.body, name);
}

TEST_F(HttpTest, EveryFailureCompletesWithAnError) {
    EXPECT_EQ(Send({Url("/absent")}).error, "HTTP status 404");
    EXPECT_EQ(Send({.url = Url("/stall"), .timeout = 0.05f}).error, "timed out");
    // The echoed name is five bytes, one over the limit of four.
    EXPECT_EQ(Send({.url = Url("/echo"), .form = {{"name", "12345"}}, .maxReplyBytes = 4}).error,
              "the reply is too long");
    for (const char* url : {"http://127.0.0.1:1/refused", "ftp://127.0.0.1/", "http://127.0.0.1:99999999999/"})
        EXPECT_FALSE(Send({url}).ok()) << url;
}

TEST_F(HttpTest, ACompletionEndsWithItsOwner) {
    auto owner = std::make_unique<Object>();
    Http::Post(*owner, {.url = Url("/stall"), .timeout = 0}, [](const HttpReply&) { ADD_FAILURE(); });
    // The stalled reply can't arrive before this, and Send below returns only if the dropped
    // request no longer counts as busy.
    owner.reset();
    EXPECT_TRUE(Send({Url("/echo")}).ok());
}

}  // namespace
