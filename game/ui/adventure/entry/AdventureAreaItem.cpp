/*
 * Dresses one place of the world map from an area's table row and the player's record. A closed
 * area keeps its name and tip but gets a grey icon, a lock and no marks.
 */
#include "game/ui/adventure/entry/AdventureAreaItem.h"

#include "game/models/ModelAdventure.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// With count 5 and earned 2, marks 0 and 1 get the earned sprite and 2 to 4 the open one; an
// earned number above count adds no marks.
void ShowMarks(UIList& list, int count, int earned, const char* earnedSprite, const char* openSprite) {
    list.Foreach<Image>(count,
                        [&](int index, Image& mark) { mark.SetSprite(index < earned ? earnedSprite : openSprite); });
}

}  // namespace

void AdventureAreaItem::Init(int areaId) {
    const auto area = AdvanAreaConfig::GetItem(areaId);
    SetActive(static_cast<bool>(area));
    // Left as it was, the place would go on showing the last page's area, and that area could be picked here.
    if (!area) return;
    const bool isOpen = ModelAdventure::inst().IsUnLock(areaId);
    SetTip(node(), Tip::Area(areaId));
    Text_Name->SetText(area->name);
    icon->SetSprite(area->pictureicon);
    icon->node().SetGrey(!isOpen);
    Image_Lock->SetActive(!isOpen);

    // The record is read for a closed area too, so GetLevelInfo has to give one for each area of
    // the table.
    const auto record = ModelAdventure::inst().GetLevelInfo(areaId);
    ShowMarks(*BossList, isOpen ? area->levelAmount : 0, record->boss(), "UI/Sprites/AdventureGo/bossdown.png",
              "UI/Sprites/AdventureGo/bossnotdown.png");
    // Only the number of finished challenges shows here, not which heroes finished them.
    ShowMarks(*ChallengeList, isOpen ? std::ssize(area->classChallence) : 0, record->professions_size(),
              "UI/Sprites/AdventureGo/extrastar.png", "UI/Sprites/AdventureGo/extrastar1.png");
}

void AdventureAreaItem::Describe(Schema& schema) const {
    BIND_FIELDS(icon, Image_Lock, BossList, ChallengeList, Text_Name);
}
