// A battle token, shown for as long as the press lasts. Takes {anchor, token id}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsToken : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    void OnUpdate(float deltaTime) override;

private:
    Handle<Label> textName, textDesc, textToken;
    std::vector<std::string> _cacheParamList;
};
