/*
 * Keeps a local copy of the mails and changes it only when the server reports back. A sent list
 * replaces the whole copy; the collect-all reply marks each mail as received, and the delete-all
 * reply then drops the marked ones.
 */
#include "game/models/ModelMail.h"

#include "game/core/ModelMessage.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"

void ModelMail::Init() {
    Listen(&ModelMail::S2CSendMail);
    Listen(&ModelMail::S2CMailReceiveAll);
    Listen(&ModelMail::S2CMailDeleteAll);
}

// False for an empty mailbox too, so no request goes out then.
bool ModelMail::CanReceive() const { return !std::ranges::all_of(mails, &mail::Mail::isreceived); }

void ModelMail::C2SMailReceiveAll() {
    if (CanReceive()) Send<mail::C2SMailReceiveAll>();
}

void ModelMail::C2SMailDeleteAll() { Send<mail::C2SMailDeleteAll>(); }

void ModelMail::S2CSendMail(const mail::S2CSendMail& msg) { mails = KeyedList::ToVector(msg.mails()); }

void ModelMail::S2CMailReceiveAll(const mail::S2CMailReceiveAll&) {
    ShowToast(Text::RewardReceived);
    for (auto& letter : mails) letter.set_isreceived(true);
    onReceivedAllMail.Raise();
}

void ModelMail::S2CMailDeleteAll(const mail::S2CMailDeleteAll&) {
    std::erase_if(mails, std::mem_fn(&mail::Mail::isreceived));
    onDeleteAllMail.Raise();
}
