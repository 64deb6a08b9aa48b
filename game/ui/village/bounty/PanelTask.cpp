#include "game/ui/village/bounty/PanelTask.h"

#include "game/models/ModelTask.h"
#include "game/tables/WantedMissionConfig.h"
#include "game/ui/village/bounty/UIViewTaskItem.h"
#include "platform/template/Schema.h"

void PanelTask::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    taskList->Show<UIViewTaskItem>(WantedMissionConfig::list(),
                                   [](UIViewTaskItem& item, const auto& kind) { item.Init(kind); });
}

void PanelTask::AddListeners() {
    ModelTask::inst().onTaskAdventureUpdate.Subscribe(this, &PanelTask::OnTaskAdventureUpdate);
}

void PanelTask::OnTaskAdventureUpdate() {
    if (ModelTask::inst().data->taskadventures().empty()) return;
    OnClose();
    PanelManager::inst().OpenPanel("PanelTaskMain");
}

void PanelTask::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(taskList);
}
