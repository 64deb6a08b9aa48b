/*
 * Fills the tables that requests and login pushes are served from, and rejects a second handler
 * for the same message type.
 */
#include "server/core/Features.h"

#include <stdexcept>

namespace Server {

void Features::AddHandler(const google::protobuf::Descriptor* type, Handler handler) {
    if (!_handlers.emplace(type, std::move(handler)).second)
        throw std::logic_error("two features handle " + type->name());
}

void Features::OnLoginAndReconnect(PushOrder order, const Hook& hook) {
    OnLogin(order, hook);
    OnReconnect(order, hook);
}

}  // namespace Server
