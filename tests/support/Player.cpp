/*
 * Plays the scene through real input events sent to points on the screen. A target's path is
 * resolved by walking the node tree, and `Reach` repeats this frame by frame, scrolling where it
 * can, until `ReachablePoint` finds a point at which the pointer hits the node. That point goes to
 * the pointer methods, whose events pass through `Act`, which steps the scene once after each.
 * Failures throw with the names of the root's children or of what is in the way.
 */
#include "tests/support/Player.h"

#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/template/Values.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr float kPatience = 5;  // seconds that a control may take to come within reach
constexpr int kDragSteps = 4;

// With a name, gathers matches at any depth, a parent before what lies below it. An empty name
// takes the direct children only, which is what a step such as "[2]" counts.
void CollectNamed(const Node& root, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : root.children()) {
        if (name.empty() || child->name() == name) found.push_back(child);
        if (!name.empty()) CollectNamed(*child, name, found);
    }
}

// Tries every match of the first step in turn, so "A/B" still finds a B below the second A when
// the first has none. `steps` must hold at least one.
Node* FindBelow(const Node& root, std::span<const std::string_view> steps, bool shownOnly) {
    const size_t bracket = steps.front().find('[');
    const bool indexed = bracket != std::string_view::npos;
    std::vector<Node*> found;
    CollectNamed(root, steps.front().substr(0, bracket), found);
    // An index counts shown nodes even in the search that admits hidden ones.
    if (shownOnly || indexed) std::erase_if(found, [](const Node* node) { return !node->activeInHierarchy(); });
    if (indexed) {
        // The number ends at the bracket: "name[2]" leaves "2]", which reads as 2, the third
        // match. An index past the end leaves no candidate, so this branch of the search fails.
        const size_t index = std::stoul(std::string(steps.front().substr(bracket + 1)));
        found = index < found.size() ? std::vector{found[index]} : std::vector<Node*>();
    }
    for (Node* node : found)
        if (Node* last = steps.size() == 1 ? node : FindBelow(*node, steps.subspan(1), shownOnly)) return last;
    return nullptr;
}

// Lists the root's children whether they are shown or not.
std::string OpenScreens() {
    std::string names;
    for (const Node* screen : Scene::inst().root().children()) names += " " + screen->name();
    return " (in the scene:" + names + ")";
}

}  // namespace

Node* Player::Target::Find() const {
    if (_node) return _node->get();
    const auto steps = SplitWords(_path, '/');
    // Two passes, so that a hidden node earlier in the tree does not win over a shown one of the
    // same path.
    Node* shown = FindBelow(Scene::inst().root(), steps, true);
    return shown ? shown : FindBelow(Scene::inst().root(), steps, false);
}

Node& Player::Target::operator*() const {
    if (Node* node = Find()) return *node;
    throw std::runtime_error("there is no " + _path + OpenScreens());
}

void Player::Step(float seconds) { Scene::inst().Step(seconds); }

void Player::Wait(float seconds) {
    // Whole frames, then the rest: 0.05 s becomes a step of 1/30 and one of about 0.017. The small
    // threshold keeps a rounding remainder from costing another step.
    for (; seconds > 1e-4f; seconds -= kFrame) Step(std::min(seconds, kFrame));
}

void Player::WaitUntil(const std::function<bool()>& done, const std::string& what, float limit) {
    // The condition is asked before the first step, so one that already holds takes no game time,
    // and once more before giving up.
    for (float waited = 0; !done(); waited += kFrame) {
        if (waited > limit) throw std::runtime_error("waited in vain for " + what + OpenScreens());
        Step();
    }
}

// A node that does not exist counts as not shown, so waiting for it to go ends whether it is
// hidden or removed.
bool Player::IsShown(const Target& target) {
    const Node* node = target.Find();
    return node && node->activeInHierarchy();
}

std::vector<std::string> Player::TextsOf(const Target& target) {
    std::vector<std::string> texts;
    for (const Label* label : NodeAt(target).GetAllInChildren<Label>())
        if (label->node().activeInHierarchy()) texts.push_back(label->text());
    return texts;
}

std::string Player::TextOf(const Target& target) {
    // An empty input field gives an empty string, while a target without a shown label throws.
    if (const auto* field = NodeAt(target).Get<InputField>()) return field->text();
    const auto texts = TextsOf(target);
    if (texts.empty()) throw std::runtime_error(target.path() + " shows no text");
    return texts.front();
}

int Player::ShownChildren(const Target& target) {
    const auto children = NodeAt(target).children();
    return std::count_if(children.begin(), children.end(),
                         [](const Node* child) { return child->activeInHierarchy(); });
}

std::string Player::Dump(const Node& root) {
    std::string lines;
    root.Visit([&](const Node& node) {
        if (!node.activeInHierarchy()) return;
        // Two spaces for each level between the node and `root`, which itself has none.
        for (const Node* above = &node; above != &root; above = above->parent()) lines += "  ";
        const Rect place = node.screenRect();
        const auto* label = node.Get<Label>();
        lines += Format("{0} {1},{2} {3}x{4} {5}\n", node.name(), int(place.min.x), int(place.min.y),
                        int(place.size().x), int(place.size().y), label ? label->text() : "");
    });
    return lines;
}

std::vector<Player::Reachable> Player::ReachableHandlers() {
    // Places on screen are read below, so the layout must be up to date first.
    Scene::inst().root().RebuildLayout();
    std::vector<Node*> handlers;
    Scene::inst().root().Visit([&](const Node& node) {
        const auto* handler = node.Get<PointerHandler>();
        // The cast goes across from the handler interface to the component that carries the
        // enabled flag.
        if (handler && node.activeInHierarchy() && dynamic_cast<const Component*>(handler)->enabled())
            handlers.push_back(const_cast<Node*>(&node));
    });
    std::vector<Reachable> reachable;
    for (Node* node : handlers)
        if (const auto point = ReachablePoint(node)) reachable.push_back({Handle<Node>(node), *point});
    return reachable;
}

// The middle if it is free, else any part that shows, as of a card that its neighbour overlaps. Of a node that
// reaches beyond the screen, such as a veil behind a popup, only the part on the screen is tried.
std::optional<Vec2> Player::ReachablePoint(const Node* node) {
    if (!node || !node->activeInHierarchy()) return std::nullopt;
    const Rect screen{{0, 0}, Scene::inst().screenSize()};
    const Rect place = node->screenRect();
    // A node wholly on the screen is probed in its own space, so the points follow its transform;
    // one that reaches beyond is probed within its clipped screen rectangle.
    const bool overreaches = !screen.Contains(place.min) || !screen.Contains(place.max);
    const Rect shown = place.Intersection(screen);
    if (overreaches && shown.empty()) return std::nullopt;
    // Fifteen tries, row by row from the middle. For an unscaled node of 100 by 40 they begin at
    // (50, 20), (30, 20) and (70, 20) from its corner.
    for (const float y : {0.5f, 0.8f, 0.2f})
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = overreaches ? shown.min + shown.size() * Vec2(x, y)
                                           : node->LocalToScreen(node->rect().min + node->size() * Vec2(x, y));
            const Node* hit = screen.Contains(point) ? Pointer::Hit(point) : nullptr;
            // A hit on something inside the node counts too, such as the label of a button.
            if (hit && hit->IsWithin(*node)) return point;
        }
    return std::nullopt;
}

Vec2 Player::Reach(const Target& target) {
    for (float waited = 0; waited < kPatience; waited += kFrame) {
        Scene::inst().root().RebuildLayout();
        // Looked up afresh in each frame, since the control may appear or be replaced while
        // waiting.
        const Node* node = target.Find();
        // The search starts at the parent, so a target that is itself a scroll view is not asked
        // to reveal itself.
        if (auto* list = node ? node->parent()->GetInParents<ScrollView>() : nullptr) list->Reveal(*node);
        if (const auto point = ReachablePoint(node)) return *point;
        Step();
    }
    // After the wait, the message tells the causes apart: `NodeAt` throws for a missing node, then
    // come a hidden one and a covered one.
    if (!NodeAt(target).activeInHierarchy()) throw std::runtime_error(target.path() + " is hidden" + OpenScreens());
    const Node* cover = Pointer::Hit(CenterOf(target));
    throw std::runtime_error("cannot reach " + target.path() + "; the pointer hits " +
                             (cover ? cover->path() : "nothing"));
}

void Player::Act(const InputEvent& event) {
    Scene::inst().HandleInput(event);
    // The step lets the scene respond before the next event arrives.
    Step();
}

void Player::MoveTo(Vec2 point) { Act(Input::PointerMove{point}); }

void Player::PressAt(Vec2 point) { Act(Input::PointerDown{point}); }

void Player::Release() { Act(Input::PointerUp{Pointer::inst().position()}); }

void Player::ClickAt(Vec2 point) {
    PressAt(point);
    Release();
}

// For a drag of 120 units the first move covers 12, a fraction of 0.1, and the next ones end at
// 30, 60, 90 and 120. The inner maximum avoids dividing by zero when both points are the same.
void Player::DragAt(Vec2 from, Vec2 to) {
    PressAt(from);
    // A hand starts slowly: the grip is taken before the pointer has gone far.
    MoveTo(Lerp(from, to, std::min(1.f, 12 / std::max(1.f, std::hypot(to.x - from.x, to.y - from.y)))));
    for (int step = 1; step <= kDragSteps; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / kDragSteps));
    Release();
}

void Player::Type(const Target& field, const std::string& text) {
    Click(field);
    // With everything selected, the text that follows replaces the old content.
    PressKey(Key::SelectAll);
    Act(Input::Text{text});
}

void Player::Wheel(const Target& target, float notchesUp) {
    // The wheel event carries no position, so the pointer must be over the target first.
    Hover(target);
    Act(Input::Wheel{{0, notchesUp}});
}

void Player::PressKey(Key key) { Act(Input::KeyDown{key}); }
