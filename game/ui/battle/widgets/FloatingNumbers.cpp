/*
 * Shows short animated texts from a pool of Animators that grows on demand: both show methods get
 * a number from TakeNumber and then play a state on it, which makes it busy until that animation
 * ends.
 */
#include "game/ui/battle/widgets/FloatingNumbers.h"

#include "platform/template/Schema.h"
#include "platform/template/Template.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr float kBigScale = 1.8f, kGrowSeconds = 0.3f;

}  // namespace

Animator& FloatingNumbers::TakeNumber(const std::string& text) {
    // A normalized time of 1 or more means the last animation has run out, so the number can be
    // reused.
    auto idle = std::find_if(_numbers.begin(), _numbers.end(),
                             [](const auto& number) { return number->normalizedTime() >= 1; });
    if (idle == _numbers.end()) {
        Node& made = Instantiate(*itemPrefab, node());
        // To the right and to the left in turn.
        const int count = static_cast<int>(_numbers.size());
        // The integer division gives steps 0, 1, 1, 2, 2, so numbers 0 to 4 stand at (0, 0), (1,
        // 1), (-1, 1), (1, 2) and (-1, 2), times stagger.
        made.SetAnchoredPosition(stagger * Vec2(count == 0 ? 0 : count % 2 == 1 ? 1 : -1, (count + 1) / 2));
        // Growing the vector may invalidate iterators, so idle is taken anew from emplace.
        idle = _numbers.emplace(idle, made.Get<Animator>());
    }
    Animator& number = **idle;
    number.SetActive(true);
    number.node().GetInChildren<Label>()->SetText(text);
    return number;
}

void FloatingNumbers::Show(const std::string& text, const std::string& state) { TakeNumber(text).Play(state); }

void FloatingNumbers::ShowDamage(const std::string& text, bool big) {
    Animator& number = TakeNumber(text);
    // A reused number may still carry the growth and colour of an earlier big hit, so all three
    // are reset before it plays.
    Tween::Kill(number.node());
    number.node().GetInChildren<Label>()->SetColor(big ? kYellow : Color::white);
    number.node().SetScale(1);
    if (big) Tween::Scale(number.node(), kBigScale, kGrowSeconds);
    number.Play("Hurts");
}

void FloatingNumbers::Describe(Schema& schema) const {
    BIND_FIELDS(itemPrefab);
    BIND_VALUES(stagger);
}
