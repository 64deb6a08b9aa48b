// Redeem codes, through either of the two requests that carry one. Nothing is sold here: a code stands for a purchase.
#include <algorithm>

#include "protocol/Codes.h"
#include "protocol/exchange.pb.h"
#include "server/core/Economy.h"
#include "server/core/Features.h"
#include "server/gifts/RedeemCodeConfig.h"
#include "server/gifts/Rewards.h"
#include "server/gifts/codes.pb.h"

namespace Server {
namespace {

// The stacks stay empty for a refused code. For a redeemed one they leave out heroes and the month
// card, which Redeem has handed over by then.
struct Outcome {
    RedeemResult::Id result;
    std::vector<item::ItemInfo> stacks;  // still to be granted
};

void RecordPurchase(Session& session, int goodId) {
    player::PlayerInfo& info = session.Edit<player::PlayerInfo>();
    // This must come before the good is added below, since afterwards the list is never empty and
    // the time of the first purchase would not be set.
    if (info.generalgoods().empty()) info.set_firstchargetime(session.now());
    player::S2CUpdateGeneralGoods push;
    push.mutable_good()->set_id(goodId);
    push.mutable_good()->set_time(session.now());
    *info.add_generalgoods() = push.good();
    session.Send(push);
}

Outcome Redeem(Session& session, const std::string& code) {
    const auto row = RedeemCodeConfig::First([&](const auto& known) { return known.code == code; });
    if (!row) return {RedeemResult::Invalid};
    // Use is recorded by row id and both requests come through here, so a code redeemed by one
    // request is AlreadyUsed for the other.
    if (Contains(session.Read<stored::UsedCodes>().ids(), row->id)) return {RedeemResult::AlreadyUsed};

    session.Edit<stored::UsedCodes>().add_ids(row->id);
    if (row->monthCard > 0) {
        GrantMonthCard(session, row->monthCard, row->days);
        // The purchase is listed under the id of the code's row, not under that of the month card.
        RecordPurchase(session, row->id);
    }
    return {RedeemResult::Redeemed, Unwrap(session, row->rewards)};
}

void RedeemGiftCode(Session& session, const player::C2SGetGiftWithCode& request) {
    const Outcome outcome = Redeem(session, request.code());
    // The client gets an answer for a refused code too; GrantAndShow then receives an empty list.
    session.Send<player::S2CUpdateGiftWithCode>(outcome.result);
    GrantAndShow(session, outcome.stacks);
}

void RedeemExchangeCode(Session& session, const dungeon::C2SExchangeRequest& request) {
    const Outcome outcome = Redeem(session, request.code());
    for (const item::ItemInfo& stack : outcome.stacks) Grant(session, stack);
    dungeon::S2CExchangeRequest answer;
    answer.set_result(outcome.result);
    answer.mutable_items()->Assign(outcome.stacks.begin(), outcome.stacks.end());
    session.Send(answer);
}

}  // namespace

void RegisterRedeemCodes(Features& features) {
    features.OnRequest(RedeemGiftCode);
    features.OnRequest(RedeemExchangeCode);
}

}  // namespace Server
