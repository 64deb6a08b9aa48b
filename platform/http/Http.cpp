#include "platform/http/Http.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTimedOut = "timed out";
// The library rounds its waits down, and one that ended just before the deadline would not read as a time-out.
constexpr std::chrono::milliseconds kTimeoutSlack{10};

struct Pending {
    Lifetime owner;
    Http::Completion completion;
    std::future<HttpReply> reply;
    Clock::time_point deadline;
    // Joined once it has answered, so that no thread is still ending when the process does; left to end on its own
    // when it has not, so that a hung server never delays the exit.
    std::thread worker;

    Pending(Lifetime owner, Http::Completion completion, std::future<HttpReply> reply, Clock::time_point deadline,
            std::thread worker)
        : owner(std::move(owner)),
          completion(std::move(completion)),
          reply(std::move(reply)),
          deadline(deadline),
          worker(std::move(worker)) {}
    Pending(Pending&&) = default;
    Pending& operator=(Pending&&) = delete;
    ~Pending() {
        if (!worker.joinable()) return;
        if (answered())
            worker.join();
        else
            worker.detach();
    }

    // A reply that has been taken was an answer too.
    bool answered() const {
        return !reply.valid() || reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

std::vector<Pending> pending;

std::string Encode(std::string_view text) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    for (const char byte : text) {
        const auto value = static_cast<uint8_t>(byte);
        if (kPlain.find(byte) != kPlain.npos)
            encoded += byte;
        else
            encoded += {'%', kDigits[value / 16], kDigits[value % 16]};
    }
    return encoded;
}

std::string FormBody(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form)
        body += (body.empty() ? "" : "&") + Encode(name) + "=" + Encode(value);
    return body;
}

HttpReply Exchange(const HttpRequest& request, Clock::time_point deadline) {
    constexpr std::string_view kAfterScheme = "://";
    const size_t scheme = request.url.find(kAfterScheme);
    const size_t path = request.url.find('/', scheme == std::string::npos ? 0 : scheme + kAfterScheme.size());
    httplib::Client client(request.url.substr(0, path));
    if (!client.is_valid()) return {.error = "bad address"};
    const auto timeLeft = std::max(deadline - Clock::now(), Clock::duration::zero()) + kTimeoutSlack;
    client.set_connection_timeout(timeLeft);
    client.set_read_timeout(timeLeft);
    client.set_write_timeout(timeLeft);

    std::string body;
    bool tooLong = false;
    httplib::Request post;
    post.method = "POST";
    post.path = path == std::string::npos ? "/" : request.url.substr(path);
    post.body = FormBody(request);
    post.set_header("Content-Type", "application/x-www-form-urlencoded");
    post.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
        tooLong = size > request.maxReplyBytes - body.size();
        if (!tooLong) body.append(data, size);
        return !tooLong && Clock::now() < deadline;
    };

    const httplib::Result result = client.send(post);
    if (tooLong) return {.error = "the reply is too long"};
    if (!result) return {.error = Clock::now() >= deadline ? kTimedOut : httplib::to_string(result.error())};
    const bool success = result->status / 100 == 2;
    return {result->status, std::move(body), success ? "" : Format("HTTP status {0}", result->status)};
}

// The thread may outlive its post, so it touches nothing but its own arguments.
void Work(const HttpRequest& request, Clock::time_point deadline, std::promise<HttpReply> reply) {
    // A server that hangs up early must not end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    try {
        reply.set_value(Exchange(request, deadline));
    } catch (const std::exception& error) {
        reply.set_value({.error = error.what()});
    }
}

}  // namespace

void Http::Post(const Object& owner, HttpRequest request, Completion completion) {
    const auto timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(request.timeout));
    const auto deadline = Clock::now() + timeout;
    std::promise<HttpReply> reply;
    std::future<HttpReply> answer = reply.get_future();
    std::thread worker(Work, std::move(request), deadline, std::move(reply));
    pending.emplace_back(owner.lifetime(), std::move(completion), std::move(answer), deadline, std::move(worker));
}

void Http::Poll() {
    if (pending.empty()) return;
    // The deadline is also kept here, since a name look-up or a trickle of headers can hold the thread past it.
    const auto now = Clock::now();
    std::vector<Pending> due;
    for (Pending& post : std::exchange(pending, {}))
        if (post.owner.alive()) (post.answered() || now >= post.deadline ? due : pending).push_back(std::move(post));

    for (Pending& post : due) {
        const HttpReply reply = post.answered() ? post.reply.get() : HttpReply{.error = kTimedOut};
        if (post.owner.alive()) Guarded("HTTP completion", [&] { post.completion(reply); });
    }
}

bool Http::busy() {
    return std::ranges::any_of(pending, [](const Pending& post) { return post.owner.alive(); });
}
