// A place on the world map: an area with its beaten bosses and challenges, or its lock.
#pragma once

#include "framework/ui/UIList.h"

class Image;
class Label;

class AdventureAreaItem : public Component {
public:
    // A place without an area is hidden: kept as it was, the last page would go on showing areas of the page
    // before, which could be clicked and never entered.
    void Init(int areaId);
    void Describe(Schema& schema) const override;

private:
    Handle<Image> icon;
    Handle<Node> Image_Lock;
    Handle<UIList> BossList, ChallengeList;
    Handle<Label> Text_Name;
};
