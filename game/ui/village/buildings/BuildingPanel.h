// What a building's two screens share. Both are opened with [the building's id, as an int or a text].
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/tables/BuildingConfig.h"

class AnimationPlayer;
class Image;
class Label;

namespace player {
class BuildingInfo;
}

class BuildingPanel : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    // The server has sent this building's new record.
    virtual void OnBuildingReported(const player::BuildingInfo& info) = 0;

    // The title, the gold an hour and the main effect.
    void ShowLevel(const BuildingConfigItem& row, int level);
    static void ShowPortrait(Image& portrait, Label& name, int heroId);
    static void ShowBuilding(AnimationPlayer& holder, const BuildingConfigItem& row);

    Handle<Label> textTitle, textGoldHour, textCapacity, textDesc1, textDesc2;
    int _id = 0;
};
