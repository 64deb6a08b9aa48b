/*
 * Mirrors the server's pool of kept heroes and derives its capacity and next expansion price from
 * the number of expansions bought. Requests leave the local record as it is; the server's update
 * replaces it whole and then notifies the listeners. Since heroes are addressed by position, an
 * index is only meaningful for the record it was read from.
 */
#include "game/models/ModelHeroGround.h"

#include "game/core/ModelMessage.h"
#include "game/models/KeyedList.h"
#include "game/models/ModelPlayer.h"
#include "game/models/Requests.h"
#include "game/tables/CampaignPrice.h"
#include "game/tables/Value.h"

void ModelHeroGround::Init() { Listen(&ModelHeroGround::S2CUpdateHeroGroundInfo); }

Record<heroGround::GroundHero> ModelHeroGround::GetHero(int index) const { return KeyedList::At(info->infos(), index); }

int ModelHeroGround::GetGroundCount() const { return Value::HeroGroundCapacity(info->expandtimes()); }

int64_t ModelHeroGround::GetExpandCost() const { return CampaignPrice::NextExpansion(info->expandtimes()); }

void ModelHeroGround::C2SExpandHeroGround() {
    if (Require(ModelPlayer::inst().info->diamond() >= GetExpandCost(), Text::CannotAfford))
        Send<heroGround::C2SExpandHeroGround>();
}

void ModelHeroGround::C2SDeleteHeroGround(int index) {
    if (!GetHero(index)) return;
    Send<heroGround::C2SDeleteHeroGround>(index);
}

void ModelHeroGround::C2SSaveGroundHero(bool isSave) {
    // Keeping and declining both need a selecthero in the record; without one nothing is sent.
    if (!info->has_selecthero()) return;
    Send<heroGround::C2SSaveGroundHero>(isSave);
}

void ModelHeroGround::S2CUpdateHeroGroundInfo(const heroGround::S2CUpdateHeroGroundInfo& msg) {
    // A bought expansion is confirmed with the purchase text: the refusal's text would tell the player it failed.
    if (info && msg.info().expandtimes() > info->expandtimes()) ShowToast(Text::PurchaseDone);
    // Replaced only after the comparison above, which needs the old count: going from 2 to 3
    // expansions shows the toast, while the first record to arrive shows none.
    info = RecordIf(msg.has_info(), msg.info());
    onHeroGroundUpdate.Raise();
}
