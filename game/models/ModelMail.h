// The mailbox, whose attachments are collected, and whose collected mails are deleted, all at once.
#pragma once

#include <vector>

#include "game/core/ModelBase.h"
#include "platform/base/Event.h"
#include "protocol/mail.pb.h"

class ModelMail : public ModelBase<ModelMail> {
public:
    std::vector<mail::Mail> mails;

    Event<> onDeleteAllMail;
    Event<> onReceivedAllMail;

    void Init() override;

    bool CanReceive() const;
    void C2SMailReceiveAll();
    void C2SMailDeleteAll();

private:
    void S2CSendMail(const mail::S2CSendMail& msg);
    void S2CMailReceiveAll(const mail::S2CMailReceiveAll& msg);
    void S2CMailDeleteAll(const mail::S2CMailDeleteAll& msg);
};
