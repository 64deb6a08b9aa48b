// One day of the seven-day rewards.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

class SevenDayItem : public Component {
public:
    static constexpr int kLastDay = 7;
    static constexpr int kLastDayHero = 112;

    int type = 0;  // the day, which is also its gift's id

    void Refresh(bool hasGet, int day);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void ShowHeroOrMaterials(int count);

    Handle<Label> text_day, text_Claimed, itemtext;
    Handle<Node> lqObj, redPoint;
    Handle<Image> item, item2, item3;
    std::string _countFormat;
};
