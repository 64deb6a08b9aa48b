// The face of a cell: its monster or its event. On its own it shows a cell that is still to come.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/adventure.pb.h"

class AnimationPlayer;
class Image;
class Label;

class UIViewAdventureCellPreview : public Component {
public:
    void Init(const adventure::CellInfo& info);
    void Describe(Schema& schema) const override;

protected:
    bool faceIsBound() const { return battleShow && eventShow && animPlayer && textLevel && textName; }

private:
    void ShowFigure(const std::string& name, const std::string& anim);

    Handle<Node> battleShow, eventShow;
    Handle<AnimationPlayer> animPlayer;
    Handle<Label> textName, textLevel;
    Handle<Image> imgBoss;
    std::string _anim;
};
