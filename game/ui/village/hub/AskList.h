// The pages of the help book, and the arrows that turn them.
#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;
class PageAnim;

class AskList : public Component {
public:
    // Turns to the first page of the tab, counted from 1.
    void Init(int tabIndex);
    void showAni(bool isFront);

    void Describe(Schema& schema) const override;

private:
    static constexpr int _maxPage = 2;

    void OnCreate() override;
    void OnBtnLeftClick();
    void OnBtnRightClick();
    void Refresh();

    Handle<Button> btnLeft, btnRight;
    Handle<Label> textPage;
    std::vector<Handle<Node>> iconList;  // every tab's pages, in tab order
    Handle<PageAnim> frontAni, backAni;
    int _curPage = 0;
    int _tabTdx = 1;
};
