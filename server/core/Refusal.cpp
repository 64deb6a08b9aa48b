/*
 * Turns a reason, and optionally an answer, into a thrown Refusal.
 */
#include "server/core/Refusal.h"

namespace Server {

void Refuse(const std::string& reason) { throw Refusal(reason); }

void Refuse(const std::string& reason, const google::protobuf::Message& answer) {
    // New makes a message of the answer's real type, so the copy outlives the caller's local.
    std::shared_ptr<google::protobuf::Message> copy(answer.New());
    copy->CopyFrom(answer);
    Refusal refusal(reason);
    refusal.answer = std::move(copy);
    throw refusal;
}

}  // namespace Server
