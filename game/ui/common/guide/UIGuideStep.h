// One step of the tutorial: a mask with a hole over its target, the guide's words, and the ways in which it ends.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

class Button;
class UIGuideSpotlight;
class UIGuideText;
struct TutorialConfigItem;

class UIGuideStep : public Component {
public:
    bool waitingForBattleEnd = false;  // it shows only after a won battle
    bool noMask = false;
    std::string state;  // the game state in which it may show
    float matchWidthOrHeight = Canvas::kFitWhole;
    std::string closes;                          // screens that may have been left open over its target
    std::vector<Handle<UIGuideStep>> guideShow;  // with these, it only forwards to the one that its row names

    void Init(int guideId);
    void Show();
    void Next();

    // Whether `node` belongs to the darkened part round a hole.
    static bool IsMask(const Node* node);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Handle<Node> target() const { return _drag ? _drag : _highLight; }
    void BuildMask();
    Node& AddMask(const char* name, Node& parent);
    void SetTrigger(bool endsByClick);
    void ShowSubStep(int number);
    void ShowText(const TutorialConfigItem& row);
    void Reveal(bool revealed);

    Handle<Node> _highLight, _drag, _speech;
    Handle<Button> _btnSure;
    Handle<UIGuideText> _content;
    Handle<UIGuideSpotlight> _spotlight;
    std::vector<Handle<Node>> _masks;
    int _guideId = 0;
    Color _maskColor;
};
