// The collection's cards, face up once they have been seen; a page fills when it has turned.
#pragma once

#include "framework/ui/UIList.h"

class Label;
class PageAnim;
class Pager;

class UIViewCollectionCard : public Component {
public:
    static constexpr int CARD_PAGE_COUNT = 18;

    void Open();
    void showAni(bool front);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnTurn(int page);
    void RefreshCard();

    Handle<UIList> cardList;
    Handle<Pager> pager;
    Handle<Label> textPage;
    Handle<PageAnim> frontAni, backAni;

    int _curPage = 0;
};
