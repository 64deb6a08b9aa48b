// The bounty board: how often each bounty was done, the fights on offer and the reward still to be shown.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/task.pb.h"

class ModelTask : public ModelBase<ModelTask> {
public:
    Record<task::TaskData> data;
    Record<task::S2CTaskReward> reward;  // the reward screen drops it once it has shown it

    Event<> onTaskAdventureUpdate;
    Event<> onTaskGiveUp;

    void Init() override;

    int GetTaskCount(int taskId) const;

    void C2SAcceptTask(int taskId);
    void C2SBeginTask(int index);
    void C2SGiveUpTask();

private:
    void S2CUpdateTaskData(const task::S2CUpdateTaskData& msg);
    void S2CUpdateTaskAdventure(const task::S2CUpdateTaskAdventure& msg);
    void S2CTaskReward(const task::S2CTaskReward& msg);
    void S2CGiveUpTask(const task::S2CGiveUpTask& msg);
    void S2CUpdateTask(const task::S2CUpdateTask& msg);
};
