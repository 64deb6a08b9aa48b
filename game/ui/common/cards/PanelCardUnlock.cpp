/*
 * Shows a locked card with its diamond price and sends the unlock request. Only mobile gets the
 * button; elsewhere a note takes its place. Opening without a row closes the panel at once, and
 * the click handler relies on the row that opening stored.
 */
#include "game/ui/common/cards/PanelCardUnlock.h"

#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelCollection.h"
#include "game/models/ModelPlayer.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelCardUnlock::OnCreate() {
    UIPanel::OnCreate();
    btnUnlcok->onClick.Subscribe(this, &PanelCardUnlock::OnBtnUnlockClick);
    btnUnlcok->SetActive(Application::isMobile());
    desktopNote->SetActive(!Application::isMobile());
}

void PanelCardUnlock::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _cfg = param.GetOr<CardlockConfig::Row>(0);
    if (!_cfg) return OnClose();
    item->Init(_cfg->cardId);
    item->isClickShowTips = false;
    ShowPrice(*textCost, _cfg->unlockneed, ModelPlayer::inst().info->diamond());
}

void PanelCardUnlock::OnBtnUnlockClick() {
    // Checked against the balance at the click, not at opening: with a price of 300, 299 diamonds
    // give the toast and 300 send the request.
    if (ModelPlayer::inst().info->diamond() < _cfg->unlockneed) return ShowToast(Text::CannotAfford);
    ModelCollection::inst().C2SCollectionUnlockCard(_cfg->id);
    OnClose();
    AudioManager::inst().Play("hero_unlock");
}

void PanelCardUnlock::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(item, textCost, btnUnlcok, desktopNote);
}
