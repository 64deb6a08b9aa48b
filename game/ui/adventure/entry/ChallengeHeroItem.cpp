/*
 * Shows a hero's challenge with either its gold or the finished mark, and a lock while the player
 * lacks the hero. The click is bound whatever the state, so the caller's handler has to do the
 * checking.
 */
#include "game/ui/adventure/entry/ChallengeHeroItem.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/HeroConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void ChallengeHeroItem::Init(int heroId, bool isDone, int gold, std::function<void()> onClick) {
    const auto hero = HeroConfig::GetItem(heroId);
    Icon->SetSprite(hero ? hero->smallpicture : "");
    Finish->SetActive(isDone);
    Gold->SetActive(!isDone);
    Text_Gold->SetText(gold);
    Lock->SetActive(!ModelPlayer::inst().GetHeroInfo(heroId));

    Event<>& click = node().GetOrAdd<Button>().onClick;
    // The item is filled again for other areas; without this, one click would also run the
    // handlers of heroes shown before.
    click.Clear();
    click.Subscribe(this, std::move(onClick));
}

void ChallengeHeroItem::Describe(Schema& schema) const { BIND_FIELDS(Icon, Finish, Gold, Lock, Text_Gold); }
