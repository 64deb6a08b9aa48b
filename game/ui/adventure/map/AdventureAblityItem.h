// The button of the hero's ability on the map.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/adventure.pb.h"

class Image;
class Label;
class PanelAdventureMain;

class AdventureAblityItem : public Component {
public:
    Handle<PanelAdventureMain> parent;

    void Refresh(const adventure::AbilityInfo& info);
    // Null when no cell is selected.
    const adventure::CellInfo* GetCurSelectCell() const;

    void Describe(Schema& schema) const override;

private:
    void OnClick();
    void UseOn(int cellGuid);

    Handle<Image> icon, back;
    Handle<Label> textCooldown;
    adventure::AbilityInfo _info;
    bool _isShowPreviewCell = false;
    bool _awaitsAnswer = false;
};
