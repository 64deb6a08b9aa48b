// Form posts that run off the main thread and complete on it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Object;

struct HttpRequest {
    std::string url;  // "http://host:port/path"
    std::vector<std::pair<std::string, std::string>> form;
    float timeout = 10;  // real seconds for the whole exchange
    size_t maxReplyBytes = 1 << 20;
};

struct HttpReply {
    int status = 0;  // 0 when no whole answer came
    std::string body;
    std::string error;  // empty for a whole answer with a 2xx status

    bool ok() const { return error.empty(); }
};

namespace Http {

using Completion = std::function<void(const HttpReply&)>;

// `completion` runs once, from a later Poll, unless `owner` has ended by then. A post never delays the process's exit.
void Post(const Object& owner, HttpRequest request, Completion completion);

// Once a frame: runs the completions that are due, each as a boundary.
void Poll();

// True while a living owner waits for a completion.
bool busy();

}  // namespace Http
