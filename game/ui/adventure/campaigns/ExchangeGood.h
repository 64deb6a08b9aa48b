// What the goods of the dungeon's and the ladder's exchanges share: picture, tip, name, count and price.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

class ExchangeGood : public Component {
public:
    // A page has room for no more.
    static constexpr int kPerPage = 8;

    void Describe(Schema& schema) const override;

protected:
    // `good` is a row of either exchange's table, and `value` its rune or item. Without a row the good is hidden.
    template <class Row>
    void ShowGood(const Row& good, int value, int balance) {
        SetActive(bool(good));
        if (good) Show(good->rewardtype, value, good->amount, good->cost, balance);
    }

private:
    // A kind that this exchange does not sell gets no picture, name or tip.
    virtual bool Sells(int /*rewardType*/) const { return true; }
    void Show(int rewardType, int value, int amount, int cost, int balance);

    Handle<Image> icon;
    Handle<Label> textName, textCount, textCost;
};
