// Sends a redeem code through the exchange messages and shows what it brought.
#pragma once

#include <string>

#include "game/core/ModelBase.h"
#include "protocol/exchange.pb.h"

class ModelExchange : public ModelBase<ModelExchange> {
public:
    void Init() override;
    void C2SExchangeRequest(const std::string& code);

private:
    void S2CExchangeRequest(const dungeon::S2CExchangeRequest& msg);
};
