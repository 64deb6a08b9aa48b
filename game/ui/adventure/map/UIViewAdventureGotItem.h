// The map's drawer: the spoils and runes that the run has found, and the materials that its hero can find.
#pragma once

#include "framework/ui/UISelectorList.h"

class UIViewAdventureGotItem : public Component {
public:
    bool shown() const { return node().activeSelf(); }
    void Show();
    void Close() { SetActive(false); }

    void Describe(Schema& schema) const override;

private:
    void ShowRunes();
    void ShowMaterials();
    void OnSelectTag(int index);

    Handle<Node> item, buff;
    Handle<UIList> itemList, runeList, buffList;
    Handle<UISelectorList> tagList;
};
