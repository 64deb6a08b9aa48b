/*
 * Stores letters with their attached items, shows them to the client and pays them out. Letters
 * are appended, so the list runs from oldest to newest, and PostMail relies on that when it makes
 * room. The received flag decides everything: Receive pays a letter only while it is unset, and
 * DeleteAll removes only letters that have it.
 */
#include "server/mail/Mail.h"

#include <algorithm>
#include <ranges>

#include "game/tables/Text.h"
#include "protocol/mail.pb.h"
#include "server/core/Economy.h"
#include "server/core/Features.h"
#include "server/mail/mailbox.pb.h"

namespace Server {
namespace {

// The whole mailbox travels in one frame.
constexpr int kMaxLetters = 50;

void PushMail(Session& session) {
    mail::S2CSendMail push;
    // Sent in reverse, so the newest letter comes first for the client.
    for (const stored::Letter& letter : session.Read<stored::Mailbox>().letters() | std::views::reverse) {
        mail::Mail& mail = *push.add_mails();
        // Letters store text ids and values, and the wording is put together at each push.
        mail.set_title(Text::Get(letter.titletext()));
        mail.set_content(FormatList(Text::Get(letter.contenttext()), ToTexts(letter.values())));
        *mail.mutable_items() = letter.items();
        mail.set_isreceived(letter.received());
    }
    session.Send(push);
}

void Receive(Session& session, stored::Letter& letter) {
    if (letter.received()) return;
    // The flag is what keeps a letter from being paid twice, whichever caller comes first.
    letter.set_received(true);
    for (const item::ItemInfo& stack : letter.items()) Grant(session, stack);
}

void ReceiveAll(Session& session, const mail::C2SMailReceiveAll&) {
    auto& letters = *session.Edit<stored::Mailbox>().mutable_letters();
    // An empty mailbox is refused too, since all_of is true for an empty list.
    Require(!std::ranges::all_of(letters, &stored::Letter::received), "nothing to receive");
    for (stored::Letter& letter : letters) Receive(session, letter);
    session.Send(mail::S2CMailReceiveAll());
}

void DeleteAll(Session& session, const mail::C2SMailDeleteAll&) {
    auto& letters = *session.Edit<stored::Mailbox>().mutable_letters();
    // Letters not yet received stay, in their old order, even if they carry no items.
    letters.erase(std::remove_if(letters.begin(), letters.end(), std::mem_fn(&stored::Letter::received)),
                  letters.end());
    session.Send(mail::S2CMailDeleteAll());
}

}  // namespace

void PostMail(Session& session, const Letter& letter) {
    auto& letters = *session.Edit<stored::Mailbox>().mutable_letters();
    // With 50 letters, the first is paid and removed, which leaves 49, and the new one makes 50
    // again.
    if (letters.size() >= kMaxLetters) {
        Receive(session, letters[0]);  // the oldest makes room, and nothing is lost with it
        letters.DeleteSubrange(0, 1);
    }
    stored::Letter& posted = *letters.Add();
    posted.set_titletext(letter.titleText);
    posted.set_contenttext(letter.contentText);
    posted.mutable_values()->Assign(letter.values.begin(), letter.values.end());
    posted.mutable_items()->Assign(letter.items.begin(), letter.items.end());
    PushMail(session);
}

void RegisterMail(Features& features) {
    features.OnLoginAndReconnect(PushOrder::Progress, PushMail);
    features.OnRequest(ReceiveAll);
    features.OnRequest(DeleteAll);
}

}  // namespace Server
