// The pool of heroes kept from finished runs, who fight in the dungeon and on the ladder.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/heroGround.pb.h"

class ModelHeroGround : public ModelBase<ModelHeroGround> {
public:
    Record<heroGround::HeroGroundInfo> info;
    Event<> onHeroGroundUpdate;

    void Init() override;

    // A kept hero is known by its position in the pool.
    Record<heroGround::GroundHero> GetHero(int index) const;
    int GetGroundCount() const;
    // In diamonds.
    int64_t GetExpandCost() const;

    void C2SExpandHeroGround();
    void C2SDeleteHeroGround(int index);
    void C2SSaveGroundHero(bool isSave);

private:
    void S2CUpdateHeroGroundInfo(const heroGround::S2CUpdateHeroGroundInfo& msg);
};
