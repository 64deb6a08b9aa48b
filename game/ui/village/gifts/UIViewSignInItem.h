// One day of the sign-in calendar.
#pragma once

#include "platform/scene/Component.h"

// Declares a view whose owner passes the day in through Init; the view stores no day of its own.
class Image;
class Label;

class UIViewSignInItem : public Component {
public:
    void Init(int day, bool signIn);
    void MarkAsNext(bool next);
    void Describe(Schema& schema) const override;

private:
    Handle<Node> signInObj, nextObj;
    Handle<Label> textDay, textNumber;
    Handle<Image> icon;
};
