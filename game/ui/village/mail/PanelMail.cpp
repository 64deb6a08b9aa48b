/*
 * Lists the mail titles and shows the selected mail's text and items. Refresh rebuilds the list
 * from the mail model on opening and after a receive-all or delete-all, then selects the first
 * title again. The two bulk buttons only send requests; the screen changes when the model raises
 * its event.
 */
#include "game/ui/village/mail/PanelMail.h"

#include "game/models/ModelMail.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelMail::OnCreate() {
    UIPanel::OnCreate();
    tagList->SetSelectAction([this](int index) { OnTagSelect(index); });
}

void PanelMail::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
}

void PanelMail::AddListeners() {
    ModelMail::inst().onDeleteAllMail.Subscribe(this, &PanelMail::Refresh);
    ModelMail::inst().onReceivedAllMail.Subscribe(this, &PanelMail::Refresh);
}

void PanelMail::Refresh() {
    const auto& mails = ModelMail::inst().mails;
    noMailGo->SetActive(mails.empty());
    contentGo->SetActive(!mails.empty());
    btnReceiveAll->SetActive(!mails.empty());
    btnReceiveAll->SetUsable(ModelMail::inst().CanReceive());
    tagList->Refresh(std::ssize(mails), [&](int index, Node& tag) {
        tag.GetInChildren<Label>()->SetPlainText(mails[index].title());
        tag.FindDeep("unread")->SetActive(!mails[index].isreceived());
    });
    // If the list cannot select the first title, the detail side is filled directly. For an empty
    // mailbox this replaces the text and items of a mail that is gone.
    if (!tagList->SelectIndex(0)) OnTagSelect(0);
}

// The server may have replaced the mailbox since the titles were listed.
void PanelMail::OnTagSelect(int index) {
    const auto& mails = ModelMail::inst().mails;
    // An index past the end gets the protobuf default mail, which has no text and no items and
    // counts as not received. That object lasts as long as the program, so the reference stays
    // valid.
    const mail::Mail& shown = index < std::ssize(mails) ? mails[index] : mail::Mail::default_instance();
    textContent->SetText(shown.content());
    itemList->Show<UIViewItem>(shown.items(), [](UIViewItem& view, const auto& stack) { view.Init(stack, true); });
    btnReceived->SetActive(shown.isreceived());
}

void PanelMail::OnBtnReceiveAllClick() { ModelMail::inst().C2SMailReceiveAll(); }

void PanelMail::OnBtnDeleteAllClick() { ModelMail::inst().C2SMailDeleteAll(); }

void PanelMail::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(noMailGo, contentGo, btnReceived, tagList, textContent, itemList, btnReceiveAll);
    BIND_ACTIONS(OnBtnReceiveAllClick, OnBtnDeleteAllClick);
}
