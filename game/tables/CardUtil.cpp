/*
 * Fills a card's description with its values and checks whether a card belongs to a hero.
 */
#include "game/tables/CardUtil.h"

#include "game/tables/CardConfig.h"
#include "game/tables/ValueText.h"
#include "platform/base/Log.h"

std::string CardUtil::GetCardDesc(const CardConfigItem& cfg) {
    std::vector<std::string> values;
    // Only values strictly between 0 and 1 become percentages: 0.25 does, while 0, 1 and 2.5 stay
    // plain numbers.
    for (const float value : cfg.var) values.push_back(value > 0 && value < 1 ? PercentText(value) : ToText(value));
    if (auto text = TryFormat(cfg.desc, values)) return *std::move(text);
    Log::Info("the text of card {0} cannot be filled with {1} values: {2}", cfg.id, values.size(), cfg.desc);
    return {};
}

bool CardUtil::CheckCardProfession(int cardId, int heroId) {
    const auto card = CardConfig::GetItem(cardId);
    // A missing card row or class column gives false.
    return card && CardConfig::ClassColumn(*card, heroId) == 1;
}
