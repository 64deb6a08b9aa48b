// One line of a table of rank rewards: a range of places and the amounts that they earn.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Image;
class Label;

class RankRewardRow : public Component {
public:
    // Labels beyond the amounts are blanked.
    void Init(const std::vector<int>& places, const std::vector<std::string>& amounts);
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

    Handle<Label> textPlaces;
    std::vector<Handle<Label>> textAmounts;
    Handle<Image> dimaImg;  // beside the diamonds of a monthly reward
};
