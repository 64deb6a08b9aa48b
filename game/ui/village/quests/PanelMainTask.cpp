/*
 * Shows the current main quest step and offers either the way to its goal or its reward. Model
 * updates pass through onRefreshData, which stores the task id that both button actions use later.
 * The way is a text from the config, which OpenPanel splits and GoTo turns into a screen. Claiming
 * only sends a request, and the next step appears with a later update.
 */
#include "game/ui/village/quests/PanelMainTask.h"

#include <algorithm>

#include "framework/ui/PanelManager.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelMainTask.h"
#include "game/tables/MainTaskConfig.h"
#include "game/ui/village/bounty/OpenBounties.h"
#include "game/ui/village/hub/PanelMain.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kDone = 1;
constexpr std::string_view kPlainTargets[] = {"PanelMiner",     "PanelLadder",   "PanelHeroGround", "PanelHeroInfo",
                                              "PanelAdventure", "PanelEmployee", "PanelDungeon",    "PanelRuneStone"};

// Plain targets ignore the argument, while the two building screens need one and otherwise end in
// the log line at the bottom. PanelMain is not opened but asked to show its guide, and only if the
// hub exists.
void GoTo(const std::string& screen, const std::string& argument) {
    PanelManager& panels = PanelManager::inst();
    if (std::ranges::count(kPlainTargets, screen) > 0) {
        panels.OpenPanel(screen);
    } else if (screen == "PanelBuildingInfo" && !argument.empty()) {
        panels.OpenPanel(screen, {argument});
    } else if (screen == "PanelBuildingUnlock" && !argument.empty()) {
        Log::Info("temp[1]::{0}", argument);
        panels.OpenPanel(screen, {argument});
    } else if (screen == "PanelMain") {
        if (const auto hub = panels.GetPanel<PanelMain>()) hub->showTaskGuide(argument);
    } else if (screen == "PanelTask") {
        OpenBounties();
    } else {
        Log::Info("打开的模块未加载：：：{0}", screen);
    }
}

}  // namespace

void PanelMainTask::OnCreate() {
    Log::Info("开始游戏任务界面·······");
    ModelMainTask::inst().onRefreshTask.Subscribe(this, &PanelMainTask::onRefreshData);
    onRefreshData();
}

void PanelMainTask::onRefreshData() {
    const auto data = ModelMainTask::inst().data;
    Log::Info("刷新任务数据：：{0}", data->ShortDebugString());
    // This hides the bar without setting _finished, so a later update that brings a task can show
    // it again.
    if (!data->has_curmaintask()) return SetActive(false);
    _taskId = data->curmaintask().id();
    // Once the quest line has run out, the bar is gone for as long as the hub lives.
    if (_finished) return;

    const auto step = MainTaskConfig::GetItem(_taskId);
    // An id without a config row counts as the end of the quest line.
    if (!step) return Finish();
    const bool done = data->curmaintask().state() == kDone;
    // Needed because an earlier update without a task may have hidden the bar.
    SetActive(true);
    taskName->SetText(step->description);
    taskCoin->SetText(step->gold);
    btnReward->SetActive(done);
    ywc->SetActive(done);
    btnGo->SetActive(!done);
    wwc->SetActive(!done);
}

void PanelMainTask::Finish() {
    Log::Info("任务已完成······");
    _finished = true;
    SetActive(false);
}

void PanelMainTask::OpenPanel() {
    // -1 means that no task has arrived yet.
    if (_taskId == -1) return;
    const auto step = MainTaskConfig::GetItem(_taskId);
    if (!step) return;
    // "PanelBuildingInfo_3" would give the screen "PanelBuildingInfo" and the argument "3".
    // Without an underscore the argument is empty, and parts after the second are dropped.
    const auto parts = SplitAt(step->oepnPanel, '_');
    GoTo(std::string(parts.empty() ? "" : parts[0]), std::string(parts.size() > 1 ? parts[1] : ""));
}

void PanelMainTask::reqGetReward() {
    if (_taskId == -1) return;
    Log::Info("主线任务Id::{0}", _taskId);
    // _taskId stays as it is here and changes only in onRefreshData.
    ModelMainTask::inst().C2SGetMainTaskRewards(_taskId);
    ModelMainTask::inst().GoldGet();
    VelmoraSDK::inst().Report(Format("act_mainquest_{0}", _taskId));
}

void PanelMainTask::Describe(Schema& schema) const {
    BIND_FIELDS(taskName, taskCoin, btnGo, btnReward, wwc, ywc);
    BIND_ACTIONS(OpenPanel, reqGetReward);
}
