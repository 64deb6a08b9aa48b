// A row of the token list: a token's icon, name, count and effect.
#pragma once

#include "platform/scene/Component.h"

class Label;
class ViewBattleToken;

class BuffItem : public Component {
public:
    void Init(int tokenId, int count);
    void Describe(Schema& schema) const override;

private:
    Handle<ViewBattleToken> token;
    Handle<Label> Text_isFeature, Text_Name, Text_Describe;
};
