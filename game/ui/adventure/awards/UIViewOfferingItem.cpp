/*
 * Fills one offering from its config row in an unlocked or a locked look, and switches its
 * selection mark on and off.
 */
#include "game/ui/adventure/awards/UIViewOfferingItem.h"

#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kBlessing = 1;
constexpr Color kBlessingColor{0.3254717f, 1, 0.97f};

}  // namespace

void UIViewOfferingItem::Init(XianjiConfig::Row row, bool isUnlock) {
    // The row is moved away here, so the lines below have to read cfg.
    cfg = std::move(row);
    back->SetActive(isUnlock);
    backLock->SetActive(!isUnlock);
    lockObj->SetActive(!isUnlock);
    icon->SetSprite(cfg->picture);
    textName->SetText(cfg->name);
    textEffect->SetText(cfg->effect);
    // An evt of 1 gets the bluish colour, and any other value is written in red.
    textEffect->SetColor(cfg->evt == kBlessing ? kBlessingColor : Color::red);
    SetTip(node(), Tip::Simple(cfg->name, cfg->effect));
    Select(false);
}

void UIViewOfferingItem::Select(bool isSelected) { selectObj->SetActive(isSelected); }

void UIViewOfferingItem::Describe(Schema& schema) const {
    BIND_FIELDS(back, backLock, lockObj, selectObj, icon, textName, textEffect);
}
