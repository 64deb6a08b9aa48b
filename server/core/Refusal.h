// How a handler says no: it throws a Refusal, and nothing that it changed or sent is kept.
#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Server {

struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
    std::shared_ptr<const google::protobuf::Message> answer;
};

// The reason is for the log. `answer`, a message with an error code for instance, is all that the client gets.
[[noreturn]] void Refuse(const std::string& reason);
[[noreturn]] void Refuse(const std::string& reason, const google::protobuf::Message& answer);

// Refuses unless `condition` (a flag, a row, a pointer) holds, and hands it on:
//     const auto row = Require(BuildingConfig::GetItem(id), "no such building");
template <class Condition>
Condition Require(Condition condition, const char* reason) {
    if (!condition) Refuse(reason);
    return condition;
}

}  // namespace Server
