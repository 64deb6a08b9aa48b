// A starting token on the test bench: its icon and its name.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Label;
class ViewBattleToken;

class ViewBattleTestTokenItem : public Component {
public:
    void Init(int tokenId, int count, std::function<void(int tokenId)> onClick);

    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName;
    Handle<ViewBattleToken> token;
};
