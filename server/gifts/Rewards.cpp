/*
 * Turns reward texts into item stacks and runs month cards for the sources of gifts. The two paths
 * differ in who pays: Unwrap grants heroes itself but leaves the stacks to its caller, while
 * GrantMonthCard stores the card, pushes it and posts its diamonds by mail.
 */
#include "server/gifts/Rewards.h"

#include "game/tables/Gift.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/YuekaConfig.h"
#include "platform/base/Format.h"
#include "server/core/Economy.h"
#include "server/mail/Mail.h"

namespace Server {
namespace {

constexpr int kMonthCardMailTitle = 3002;
constexpr int kMonthCardMailContent = 3003;

}  // namespace

std::vector<item::ItemInfo> Unwrap(Session& session, const std::vector<std::string>& rewards, int times) {
    std::vector<item::ItemInfo> stacks;
    const auto add = [&](StackType type, int id, int64_t count) {
        // A count of 50 with times 2 gives one stack of 100.
        stacks.push_back(MakeStack(type, id, count * times));
    };
    for (const std::string& text : rewards) {
        const Gift::Reward reward = Gift::ParseReward(text);
        if (reward.heroId == 0) {
            add(StackType(reward.type), reward.id, reward.count);
        } else if (!GrantHero(session, reward.heroId)) {
            // A hero that GrantHero turns down is paid as two stacks of that hero's own training
            // items, and these are multiplied by times as well.
            const auto hero = HeroConfig::GetItem(reward.heroId);
            add(StackType::Item, hero->dmgneed, reward.damageItems);
            add(StackType::Item, hero->hpneed, reward.healthItems);
        }
    }
    return stacks;
}

void GrantMonthCard(Session& session, int cardId, int days) {
    const auto row = YuekaConfig::GetItem(cardId);
    player::MonthCard& card = FindOrAddById(session.Edit<player::PlayerInfo>().mutable_monthcards(), cardId);
    // The days are counted from the later of the card's present end and now, so renewing a running
    // card extends it and an expired one starts afresh.
    card.set_time(StartOfDay(std::max(card.time(), session.now()), days));
    session.Send<player::S2CUpdateMonthCard>(card);

    if (row->unlockhero > 0) GrantHero(session, row->unlockhero);
    PostMail(session, {kMonthCardMailTitle,
                       kMonthCardMailContent,
                       {MakeStack(Currency::Diamond, row->getxuezuan)},
                       {ToText(days), ToText(row->dailyget)}});
}

}  // namespace Server
