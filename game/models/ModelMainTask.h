// The main quest line: the current quest and the claim of its reward.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/mainTask.pb.h"

class ModelMainTask : public ModelBase<ModelMainTask> {
public:
    Record<mainTask::MainTaskData> data;

    Event<> onRefreshTask;
    Event<> onGoldC2S;

    void Init() override;

    void C2SGetMainTaskRewards(int taskId);
    // Has the hub play its gold animation.
    void GoldGet() const { onGoldC2S.Raise(); }

private:
    void S2CUpdateMainTaskData(const mainTask::S2CUpdateMainTaskData& msg);
};
