// The local server has an answer to whatever the game can ask.
#include "protocol/ProtoId.h"
#include "tests/support/ServerTest.h"

namespace {

using EveryRequest = ServerTest;

TEST_F(EveryRequest, HasAHandlerUnlessItIsADeveloperCommand) {
    for (uint16_t id = 0; id < ProtoId::count(); ++id) {
        const MessageType type = ProtoId::GetProtoType(id);
        const std::string& package = type->file()->package();
        // The two login requests are the world's own, and empty ones would end the connection.
        if (!type->name().starts_with("C2S") || package == "login") continue;
        Send(*ProtoId::NewMessage(id));
        EXPECT_EQ(log.Take("server: ignored"), package == "gm" ? 1 : 0) << type->name();
    }
}

}  // namespace
