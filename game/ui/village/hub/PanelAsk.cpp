/*
 * Passes the chosen tab on to the page list, and closes on a click on the background.
 */
#include "game/ui/village/hub/PanelAsk.h"

#include "game/ui/village/hub/AskList.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelAsk::OnCreate() {
    UIPanel::OnCreate();
    tagList->SetSelectAction([this](int index) { OnTagClick(index); });
    bg->onClick.Subscribe(this, [this] { OnClose(); });
}

void PanelAsk::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    tagList->SelectIndex(_tabId);
    // Called directly because OnTagClick ignores the tab that is already current. Tabs count from
    // 0 here and from 1 in AskList.
    askList->Init(_tabId + 1);
}

void PanelAsk::OnTagClick(int index) {
    if (index == _tabId) return;
    _tabId = index;
    askList->Init(index + 1);
}

void PanelAsk::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(bg, tagList, askList);
}
