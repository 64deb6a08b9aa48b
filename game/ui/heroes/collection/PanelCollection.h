// The book of monsters, cards and locked cards. Opened with nothing, or with [int tab, int hero id].
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class UIViewCollectionCard;
class UIViewCollectionLockedCard;
class UIViewCollectionMonster;

class PanelCollection : public UIPanel {
public:
    enum Tab { kMonsters, kCards, kLockedCards };

    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnTagClick(int tab);

    Handle<UISelectorList> tagList;
    Handle<UIViewCollectionMonster> viewMonster;
    Handle<UIViewCollectionCard> viewCard;
    Handle<UIViewCollectionLockedCard> viewLockedCard;
};
