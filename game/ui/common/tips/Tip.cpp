/*
 * Connects controls to the tip popups. A factory makes a Tip, which pairs a popup's name with a
 * function that builds its parameters; SetTip stores the source of that Tip in a TipOpener on the
 * control. When the press or hover trigger raises its event, the opener looks at the state of
 * both, then asks for the Tip and opens the popup, or closes the one it opened.
 */
#include "game/ui/common/tips/Tip.h"

#include "framework/ui/PanelManager.h"
#include "game/tables/CoinConfig.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "game/ui/common/tips/ToolTip.h"
#include "platform/scene/Node.h"
#include "protocol/battle.pb.h"

namespace {

// Keeps one control's popup open for as long as either of its triggers asks for it.
class TipOpener : public Component {
public:
    void SetSource(std::function<Tip()> ask) {
        _ask = std::move(ask);
        Listen();
        // Closed first because Refresh does nothing while a popup is open; if a trigger is still
        // showing, the new tip then replaces the old one at once.
        Close();
        Refresh();
    }

protected:
    void OnDestroy() override { Close(); }

private:
    // Anew each time, as a screen may have cleared the trigger's handlers.
    void Listen() {
        _press = node().GetOrAdd<TipsTrigger>();
        _hover = node().GetOrAdd<ToolTip>();
        for (Event<bool>* event : {&_press->triggerEvent, &_hover->toolTipEvent}) {
            // Removed before it is added, so that setting a tip twice on one control does not make
            // Refresh run twice for one event.
            event->Unsubscribe(this);
            event->Subscribe(this, &TipOpener::Refresh);
        }
    }

    void Refresh() {
        // Reads both states instead of the event's value, so a hover that ends does not close a
        // tip that a press still holds.
        if (!_press->shown() && !_hover->shown()) return Close();
        // The second trigger to fire finds the popup already open and leaves it as it is.
        if (!_openPopup.empty()) return;
        const Tip tip = _ask();
        // An empty name is how a source says that there is nothing to show now; it is asked again
        // at the next trigger.
        if (tip.popup.empty()) return;
        // A popup is placed only once, so one that another control left open is made anew.
        PanelManager::inst().ClosePanel(tip.popup);
        PanelManager::inst().OpenPanel(tip.popup, tip.params(node()));
        _openPopup = tip.popup;
    }

    void Close() {
        // The name is emptied before ClosePanel is called, so a repeated Close finds nothing to
        // do.
        if (!_openPopup.empty()) PanelManager::inst().ClosePanel(std::exchange(_openPopup, {}));
    }

    std::function<Tip()> _ask;
    Handle<TipsTrigger> _press;
    Handle<ToolTip> _hover;
    std::string _openPopup;
};

template <class... Values>
Tip Beside(const char* popup, Values... values) {
    // Values are captured as copies, because the popup opens long after the factory returns. The
    // anchor goes in front, so Rune(7, 3) opens with {anchor, 7, 3} and the popup reads its id
    // from parameter 1.
    return {popup, [=](Node& anchor) { return Params{anchor, values...}; }};
}

template <class... Values>
Tip Unanchored(const char* popup, Values... values) {
    // Nothing goes in front here, so the values start at parameter 0, where the battle popups
    // expect their BattlePlayer.
    return {popup, [=](Node&) { return Params{values...}; }};
}

}  // namespace

Tip Tip::Simple(std::string title, std::string text) {
    return Beside("PanelTipsSimple", std::move(title), std::move(text));
}
Tip Tip::String(std::string text) { return Beside("PanelTipsString", std::move(text)); }
Tip Tip::Item(int itemId) { return Beside("PanelTipsItem", itemId); }
Tip Tip::Rune(int runeId, int level) { return Beside("PanelTipsRune", runeId, level); }
Tip Tip::Skill(int skillId) { return Beside("PanelTipsSkill", skillId); }
Tip Tip::Ability(int abilityId) { return Beside("PanelTipsAbility", abilityId); }
Tip Tip::Area(int areaId) { return Beside("PanelTipsAdventure", areaId); }
Tip Tip::Gold() { return Beside("PanelTipsGold"); }
Tip Tip::Score() { return Beside("PanelTipsScore"); }
Tip Tip::DungeonRule() { return Beside("PanelTipsDungeonRule"); }
// The side is copied into the Tip, so the popup shows the battle as it was when the Tip was made.
Tip Tip::BattleHero(const battle::BattlePlayer& side) { return Unanchored("PanelTipsBattleHero", side); }

Tip Tip::BattleMonster(const battle::BattlePlayer& side, int heroLevel) {
    return Unanchored("PanelTipsBattleMonster", side, heroLevel);
}

Tip Tip::Coin(int coinId) {
    const auto coin = CoinConfig::GetItem(coinId);
    return coin ? Simple(coin->name, coin->desc) : Tip();
}

void SetTip(Node& control, Tip tip) {
    // The stored tip is copied out at each request, so a fixed tip can be shown again and again.
    SetTip(control, [tip = std::move(tip)] { return tip; });
}

// One opener serves a control, so a second call changes its source and does not add a rival popup.
void SetTip(Node& control, std::function<Tip()> ask) { control.GetOrAdd<TipOpener>().SetSource(std::move(ask)); }
