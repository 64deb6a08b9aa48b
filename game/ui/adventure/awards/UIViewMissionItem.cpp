/*
 * Fills one row from a mission message and its config row, and hides the row when the config has
 * none for that id.
 */
#include "game/ui/adventure/awards/UIViewMissionItem.h"

#include "game/tables/MissionConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void UIViewMissionItem::Init(const mission::Mission& mission) {
    const auto row = MissionConfig::GetItem(mission.id());
    if (!row) return SetActive(false);
    // Reaching the target is enough: 5 of 5 shows the completion text with all four labels green,
    // while 3 of 5 shows a green 3 before "/5".
    const bool isDone = mission.curvalue() >= mission.targetvalue();
    textName->SetText(row->name);
    textDesc->SetText(Format(row->desc, mission.targetvalue()));
    textGold->SetText(mission.gold());
    textProcess->SetText(isDone ? Text::Get(Text::MissionComplete)
                                : Format("<color=#00ff00>{0}</color>/{1}", mission.curvalue(), mission.targetvalue()));
    for (const auto& label : {textName, textDesc, textGold, textProcess})
        label->SetColor(isDone ? Color::green : Color::white);
}

void UIViewMissionItem::Describe(Schema& schema) const { BIND_FIELDS(textName, textDesc, textGold, textProcess); }
