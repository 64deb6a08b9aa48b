/*
 * Turns the pages of the chosen tab. Init and the arrows change the page number and start an
 * animation, and Refresh puts the new page on screen when that animation raises playout.
 */
#include "game/ui/village/hub/AskList.h"

#include "game/core/PageAnim.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void AskList::OnCreate() {
    btnLeft->onClick.Subscribe(this, &AskList::OnBtnLeftClick);
    btnRight->onClick.Subscribe(this, &AskList::OnBtnRightClick);
    frontAni->playout.Subscribe(this, &AskList::Refresh);
    backAni->playout.Subscribe(this, &AskList::Refresh);
    Refresh();
}

void AskList::Init(int tabIndex) {
    _curPage = 0;
    _tabTdx = tabIndex;
    showAni(true);
}

void AskList::showAni(bool isFront) { (isFront ? frontAni : backAni)->Play(); }

void AskList::OnBtnLeftClick() {
    if (_curPage == 0) return;
    --_curPage;
    showAni(false);
}

void AskList::OnBtnRightClick() {
    if (_curPage == _maxPage - 1) return;
    ++_curPage;
    showAni(true);
}

void AskList::Refresh() {
    // The tabs share one list with _maxPage entries apiece. The first page of tab 2 is 0 + 2 * (2
    // - 1) = 2, the third entry.
    const int shown = _curPage + _maxPage * (_tabTdx - 1);
    for (int page = 0; page < std::ssize(iconList); ++page) iconList[page]->SetActive(page == shown);
    btnLeft->SetActive(_curPage > 0);
    btnRight->SetActive(_curPage < _maxPage - 1);
    textPage->SetText(Format("{0}/{1}", _curPage + 1, _maxPage));
}

void AskList::Describe(Schema& schema) const { BIND_FIELDS(btnLeft, btnRight, textPage, iconList, frontAni, backAni); }
