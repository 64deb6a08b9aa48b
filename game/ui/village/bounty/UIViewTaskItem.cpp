#include "game/ui/village/bounty/UIViewTaskItem.h"

#include "game/core/ModelMessage.h"
#include "game/models/ModelTask.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIViewTaskItem::Init(WantedMissionConfig::Row cfg) {
    _cfg = cfg;
    const int done = ModelTask::inst().GetTaskCount(cfg->condition);
    _isUnlock = done >= cfg->count;
    unlockObj->SetActive(_isUnlock);
    lockObj->SetActive(!_isUnlock);
    emblem->SetSprite(Format("UI/Sprites/Bounty/kind{0}.png", cfg->id));
    emblem->node().SetGrey(!_isUnlock);
    if (_isUnlock) return textSelectName->SetText(cfg->ytpe);

    const auto needed = WantedMissionConfig::GetItem(cfg->condition);
    textLockName->SetText(cfg->ytpe);
    textLast->SetText(needed ? Text::Get(Text::BountyTierCondition, cfg->count, needed->ytpe) : "");
    process->SetFillAmount(cfg->count > 0 ? static_cast<float>(done) / cfg->count : 0);
}

void UIViewTaskItem::OnClick() {
    if (!_isUnlock) return ShowToast(Text::BountyTierLocked);
    ModelTask::inst().C2SAcceptTask(_cfg->id);
}

void UIViewTaskItem::Describe(Schema& schema) const {
    BIND_FIELDS(unlockObj, lockObj, textSelectName, textLockName, textLast, process, emblem);
    BIND_ACTIONS(OnClick);
}
