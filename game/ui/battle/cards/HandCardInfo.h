// An enlarged card with its type, element and upgrade, which rises beside a rectangle.
#pragma once

#include "framework/core/Params.h"
#include "platform/scene/Node.h"

struct CardConfigItem;
class Image;
class Label;

class HandCardInfo : public Component {
public:
    // Takes {the node to appear beside, card id} and optionally {element}. Without the node it is only filled.
    void Show(const Params& param);
    void Hide();

    void Describe(Schema& schema) const override;

private:
    void Fill(const CardConfigItem& card, int element);
    void RiseBeside(const Node& anchor);

    Handle<Image> background, icon, imgCost, imgType, imgProperty;
    Handle<Label> textCost, textName, textDescribe, textType, textProperty, textUp;
    float tweenDuration = 0.2f;
    Handle<Node> _parent;
};
