#include "game/ui/common/PanelTopMessage.h"

#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "platform/template/Schema.h"
#include "platform/template/Template.h"
#include "platform/time/Tween.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kRise = 225;
constexpr float kSeconds = 3;

}  // namespace

void PanelTopMessage::AddListeners() {
    ModelMessage::inst().onShowTopMessage.Subscribe(this, &PanelTopMessage::ShowMessage);
}

void PanelTopMessage::ShowMessage(const std::string& msg) {
    const Handle<Node> line = TakeLine();
    line->SetActive(true);
    line->SetAsLastSibling();
    line->SetAnchoredPosition({0, 0});
    line->SetAlpha(1);
    Handle(line->GetInChildren<Label>())->SetText(msg);

    Tween::Fade(*line, 0, kSeconds);
    Tween::Move(*line, {0, kRise}, kSeconds).OnComplete(this, [this, line] { itemQueue.push(line); });
    AudioManager::inst().Play("errorcod");
}

Node& PanelTopMessage::TakeLine() {
    if (itemQueue.empty()) return Instantiate(*item, *item->parent());
    Node& line = *itemQueue.front();
    itemQueue.pop();
    return line;
}

void PanelTopMessage::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(item);
}
