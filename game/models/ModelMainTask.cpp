/*
 * Mirrors the current quest from the server: claiming only sends a request, and the update that
 * arrives replaces the record before listeners are told.
 */
#include "game/models/ModelMainTask.h"

#include "game/models/Requests.h"

void ModelMainTask::Init() { Listen(&ModelMainTask::S2CUpdateMainTaskData); }

void ModelMainTask::C2SGetMainTaskRewards(int taskId) { Send<mainTask::C2SGetMainTaskRewards>(taskId); }

void ModelMainTask::S2CUpdateMainTaskData(const mainTask::S2CUpdateMainTaskData& msg) {
    data = RecordIf(msg.has_data(), msg.data());
    onRefreshTask.Raise();
    Log::Info("收到刷新任务消息·······");
}
