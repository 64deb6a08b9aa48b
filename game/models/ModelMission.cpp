#include "game/models/ModelMission.h"

#include "framework/ui/PanelManager.h"
#include "game/models/KeyedList.h"

using mission::HeroMission;

void ModelMission::Init() {
    Listen(&ModelMission::S2CMissionData);
    Listen(&ModelMission::S2CUpdateMissions);
    Listen(&ModelMission::S2CUpdateMission);
    Listen(&ModelMission::S2CUpdateHeroMission);
    Listen(&ModelMission::S2CMissionFinish);
}

int ModelMission::GetHeroMissionCount(int heroId) const {
    return KeyedList::Find(data->heromissions(), &HeroMission::heroid, heroId)->count();
}

void ModelMission::S2CMissionData(const mission::S2CMissionData& msg) { data = RecordIf(msg.has_data(), msg.data()); }

void ModelMission::S2CUpdateMissions(const mission::S2CUpdateMissions& msg) {
    if (data) *data.Edit().mutable_missions() = msg.missions();
}

void ModelMission::S2CUpdateMission(const mission::S2CUpdateMission& msg) {
    // An absent mission reads as an empty mission 0, which would wipe an entry of that id.
    if (!data || !msg.has_mission()) return;
    KeyedList::Replace(*data.Edit().mutable_missions(), &mission::Mission::id, msg.mission());
}

void ModelMission::S2CUpdateHeroMission(const mission::S2CUpdateHeroMission& msg) {
    // An absent record reads as hero 0 with no missions done, which would wipe an entry of that hero.
    if (!data || !msg.has_heromission()) return;
    KeyedList::Replace(*data.Edit().mutable_heromissions(), &HeroMission::heroid, msg.heromission());
}

void ModelMission::S2CMissionFinish(const mission::S2CMissionFinish& msg) {
    // An absent mission would open the finished screen for an empty mission with no reward.
    if (msg.has_mission()) PanelManager::inst().OpenPanel("PanelMissionFinish", {msg.mission(), msg.heroid()});
}
