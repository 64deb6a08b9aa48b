// One line of a leaderboard.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class Image;
class Label;

class RankRow : public Component {
public:
    // Counted from 1; the first three places get a medal.
    void Init(int place, const std::string& name, const std::string& score = {});
    void Describe(Schema& schema) const override;

private:
    Handle<Image> medal;
    Handle<Label> textPlace, textName, textScore;
};
