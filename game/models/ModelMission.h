// The missions that runs work towards, and how many each hero has completed.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "protocol/mission.pb.h"

class ModelMission : public ModelBase<ModelMission> {
public:
    Record<mission::MissionData> data;

    void Init() override;

    int GetHeroMissionCount(int heroId) const;

private:
    void S2CMissionData(const mission::S2CMissionData& msg);
    void S2CUpdateMissions(const mission::S2CUpdateMissions& msg);
    void S2CUpdateMission(const mission::S2CUpdateMission& msg);
    void S2CUpdateHeroMission(const mission::S2CUpdateHeroMission& msg);
    void S2CMissionFinish(const mission::S2CMissionFinish& msg);
};
