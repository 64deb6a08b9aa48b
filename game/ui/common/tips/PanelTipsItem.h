// A training material and the hero whom it is for. Takes {anchor, item id}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Image;
class Label;

class PanelTipsItem : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName, textDesc;
    Handle<Image> imgPro;
};
