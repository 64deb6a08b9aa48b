/*
 * Mirrors the server's bounty state: S2CUpdateTaskData sets the whole record, and the other pushes
 * patch it or store a reward. Edit throws on an absent record, which is why three handlers return
 * early without data.
 */
#include "game/models/ModelTask.h"

#include "game/models/KeyedList.h"
#include "game/models/ModelAdventure.h"
#include "game/models/Requests.h"

void ModelTask::Init() {
    Listen(&ModelTask::S2CUpdateTaskData);
    Listen(&ModelTask::S2CUpdateTaskAdventure);
    Listen(&ModelTask::S2CTaskReward);
    Listen(&ModelTask::S2CGiveUpTask);
    Listen(&ModelTask::S2CUpdateTask);
}

int ModelTask::GetTaskCount(int taskId) const {
    return KeyedList::Find(data->tasks(), &task::Task::id, taskId)->count();
}

void ModelTask::C2SAcceptTask(int taskId) { Send<task::C2SAcceptTask>(taskId); }

void ModelTask::C2SBeginTask(int index) {
    // A bounty cannot begin while the adventure model holds a run.
    if (!Require(!ModelAdventure::inst().adventureInfo, Text::BountyBlockedByRun)) return;
    Send<task::C2SBeginTask>(index);
}

void ModelTask::C2SGiveUpTask() { Send<task::C2SGiveUpTask>(); }

void ModelTask::S2CUpdateTaskData(const task::S2CUpdateTaskData& msg) { data = RecordIf(msg.has_data(), msg.data()); }

void ModelTask::S2CUpdateTaskAdventure(const task::S2CUpdateTaskAdventure& msg) {
    if (!data) return;
    *data.Edit().mutable_taskadventures() = msg.taskadventures();
    onTaskAdventureUpdate.Raise();
}

void ModelTask::S2CTaskReward(const task::S2CTaskReward& msg) {
    // Stored before the list is looked at, so the reward is kept even when there is no data to
    // mark as finished.
    reward = msg;
    if (KeyedList::At(data->taskadventures(), msg.index()))
        data.Edit().mutable_taskadventures(msg.index())->set_isfinish(true);
}

void ModelTask::S2CGiveUpTask(const task::S2CGiveUpTask& msg) {
    if (!data) return;
    data.Edit().set_giveuptime(msg.giveuptime());
    onTaskGiveUp.Raise();
}

void ModelTask::S2CUpdateTask(const task::S2CUpdateTask& msg) {
    if (!data) return;
    auto& tasks = *data.Edit().mutable_tasks();
    // A bounty without an entry gets one here, so the loop below has something to set.
    if (!KeyedList::Contains(tasks, &task::Task::id, msg.id())) tasks.Add()->set_id(msg.id());
    // The message carries the new total, not an increase: 2 followed by 3 leaves 3.
    for (auto& counter : tasks)
        if (counter.id() == msg.id()) counter.set_count(msg.count());
}
