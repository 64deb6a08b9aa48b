// A token's icon and count. On a node that has a ToolTip it also explains itself.
#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class Image;
class Label;

class ViewBattleToken : public Component, public PointerHandler {
public:
    Handle<Label> textCount;

    int tokenId() const { return _tokenId; }
    // A token without a row changes nothing.
    void Init(int tokenId, int count, std::function<void(int tokenId)> onClick = {});
    // Draws the eye to a change.
    void Pop();

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Image> icon;
    int _tokenId = 0;
    std::function<void(int)> _onClick;
};
