// One mercenary of the list: hired, for hire, or locked with a tip that says what is missing.
#pragma once

#include "framework/ui/UISelectorItem.h"

class Image;
class Label;

class UIEmployeeItem : public Component {
public:
    void Init(int id);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnHover(bool isOver);

    Handle<Image> icon;
    Handle<Label> textName;
    Handle<Button> btnAdd;
    Handle<Node> lockObj;
    Handle<UISelectorItem> selectorItem;

    int _id = 0;
};
