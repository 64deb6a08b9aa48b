// The collection's monsters, six to a page, and the chosen one in detail.
#pragma once

#include "framework/ui/UISelectorList.h"
#include "game/tables/MonsterConfig.h"

class AnimationPlayer;
class CustomHorizontalLayoutGroup;
class Label;
class Pager;
class SkillItem;
class Toggle;

class UIViewCollectionMonster : public Component {
public:
    static constexpr int MONSTER_PAGE_COUNT = 6;

    void Open();
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    // Lists the bosses or all monsters, from the first page.
    void OnToggle(bool bossesOnly);
    void RefreshMonster();
    void OnMonsterClick(int index);
    void ShowTraits(const MonsterConfigItem& monster);
    void ShowDeck(int deckId);

    Handle<UISelectorList> monsterList;
    Handle<Pager> pager;
    Handle<Toggle> toggle;  // on: bosses only
    Handle<Label> textDiscover;

    Handle<Node> detail, detailHint, unknownHint;
    Handle<AnimationPlayer> anim;
    Handle<SkillItem> skillItem;
    Handle<UIList> tokenList, cardList;
    Handle<Label> textName, textStory, textHp, textMp, textDeal;
    Handle<CustomHorizontalLayoutGroup> layoutGroup;

    std::vector<MonsterConfig::Row> _monsterList;  // those that the toggle lets through
    int _curSelectMonster = 0;
};
