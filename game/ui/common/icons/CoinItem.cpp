/*
 * Sets the tip once, at creation, so coinId must be bound before then.
 */
#include "game/ui/common/icons/CoinItem.h"

#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"

void CoinItem::OnCreate() { SetTip(node(), Tip::Coin(coinId)); }

void CoinItem::Describe(Schema& schema) const { BIND_VALUES(coinId); }
