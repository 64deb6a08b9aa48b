// Turns the pages of a list with two arrows, and writes "2/5" between them.
#pragma once

#include <cstdint>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

class Button;
class Label;

class Pager : public Component {
public:
    // The player has turned to that page, counted from 0. Nothing that code sets raises it.
    Event<int> onTurn;

    int page() const { return _page; }
    int pageCount() const {
        return static_cast<int>(std::max<int64_t>(1, (int64_t{_itemCount} + _perPage - 1) / _perPage));
    }
    // The list's index of the first item on this page, and how many are on it.
    int first() const { return _page * _perPage; }
    int shownCount() const { return std::min(_perPage, _itemCount - first()); }

    // Stays on the page if the list still reaches it. An empty list has one empty page; a count beyond an int is taken
    // as the largest one.
    void SetItemCount(int64_t count, int perPage);
    void SetPage(int page);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void Turn(int step);
    void ShowArrow(Button& arrow, bool leadsOn) const;

    Handle<Button> btnLeft, btnRight;
    Handle<Label> textPage;
    bool hidesArrows = false;  // an arrow that leads nowhere is hidden, not greyed
    int _page = 0, _itemCount = 0, _perPage = 1;
};
