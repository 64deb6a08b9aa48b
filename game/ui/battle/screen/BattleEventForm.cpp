/*
 * Turns a raw battle event into a side and a list of values, or rejects it. The form found for the
 * event's type says what to check: first the number of entries, then the extra data, then the
 * side. The count has to come first, because the later checks index the entries without looking at
 * the size again.
 */
#include "game/ui/battle/screen/BattleEventForm.h"

#include <stdexcept>

#include "game/rules/BattleEventType.h"
#include "protocol/battle.pb.h"

namespace {

bool HasWhatItNeeds(const battle::BattleEvent& evt, const BattleEventForm& form) {
    // When the first entry names the side, the first real value lies one place further on, at
    // entry 1.
    const int firstValue = form.side == EventSide::FirstEntry ? 1 : 0;
    switch (form.needs) {
        case EventNeeds::Nothing: return true;
        case EventNeeds::HandCard: return evt.has_handcard();
        case EventNeeds::Skill: return evt.has_skill();
        case EventNeeds::Rune: return evt.has_rune();
        // Three entries need at least three deck cards; with two the event is refused.
        case EventNeeds::DeckCardPerEntry: return evt.deckcards_size() >= evt.intarrayparam_size();
        case EventNeeds::OwnerSide: return IsSide(evt.intarrayparam(firstValue));
    }
    return false;
}

}  // namespace

bool IsListedEvent(const battle::BattleEvent& evt) {
    if (BattleEventType(evt.type()) == BattleEventType::SelectCards) return evt.intparam() == 0;
    return FormOf(evt.type()) != nullptr;
}

int PlayableEvent::value(int at) const {
    if (at < 0 || at >= values.size()) throw std::out_of_range("a battle event has no value at " + std::to_string(at));
    return values[at];
}

std::optional<PlayableEvent> ReadEvent(const battle::BattleEvent& evt) {
    const BattleEventForm* form = FormOf(evt.type());
    if (!form || evt.intarrayparam_size() < form->entries || !HasWhatItNeeds(evt, *form)) return std::nullopt;
    const auto& entries = evt.intarrayparam();
    switch (form->side) {
        case EventSide::None: return PlayableEvent{0, entries};
        case EventSide::Param:
            if (!IsSide(evt.intparam())) return std::nullopt;
            return PlayableEvent{evt.intparam(), entries};
        case EventSide::FirstEntry:
            if (!IsSide(entries[0])) return std::nullopt;
            // Entries {1, 7, 9} give side 1 and values {7, 9}, so value(0) is 7.
            return PlayableEvent{entries[0], {entries.begin() + 1, entries.end()}};
    }
    return std::nullopt;
}
