/*
 * Owns the node tree and drives it through input, step and paint. Input goes to the pointer or to
 * the focused component, and the layout is settled after each event so that the next one meets
 * current rectangles. A step starts and updates the listed components around routines and tweens,
 * then refreshes the hover and frees what was destroyed. Two flags carry changes onward: one asks
 * for a new look under the pointer, the other for a full repaint instead of a patch.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/KeyboardHandler.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/ScenePainter.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"

namespace {

// Joins the lambdas' call operators into one visitor. An event type that no lambda accepts fails
// to compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

// Never destroyed: nothing is gained by taking the tree apart as the process ends.
Scene& Scene::inst() {
    static auto* scene = new Scene;
    return *scene;
}

Scene::Scene() : _root(new Node), _painter(std::make_unique<ScenePainter>()), _screenSize(kReferenceSize) {
    _root->_size = _root->_sizeDelta = kReferenceSize;
    // The root has no parent, so this is its place on the screen: its pivot of 0.5 sits at 640,
    // 360.
    _root->_anchoredPosition = kReferenceSize * 0.5f;
}

void Scene::Clear() {
    // Done while the component still exists, so that its OnBlur runs. The loop below repeats
    // because destruction may add new children to the root.
    Focus(nullptr);
    while (_root->childCount() > 0) _root->DestroyChildren();
    Routines::Clear();
    Tween::KillAll();
    Tween::StepAll(0);
    Pointer::inst() = Pointer();
    FreeRetired();
    Paint();
}

void Scene::SetScreenSize(Vec2 pixels) {
    RedrawAll();
    if (pixels.x < 1 || pixels.y < 1) return;  // minimised
    _screenSize = pixels;
    // The tighter axis decides: 1920 by 1200 gives min(1.5, 1.67) = 1.5, and the root becomes 1280
    // by 800 units.
    _pixelsPerUnit = std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
    _root->SetScale(_pixelsPerUnit);
    _root->SetAnchoredPosition(pixels * 0.5f);
    _root->SetSize(pixels / _pixelsPerUnit);
    for (Canvas* canvas : _canvases) canvas->FitToScreen();
}

void Scene::HandleInput(const InputEvent& event) {
    Pointer& pointer = Pointer::inst();
    KeyboardHandler* const typist = keyboard();
    const Overloaded handle{
        [&](const Input::PointerMove& move) { pointer.Move(move.position); },
        [&](const Input::PointerDown& down) { pointer.Press(down.position); },
        [&](const Input::PointerUp& up) { pointer.Release(up.position); },
        [&](const Input::PointerLeft&) { pointer.Leave(); },
        [&](const Input::Wheel& wheel) { pointer.Scroll(wheel.notches); },
        [&](const Input::KeyDown& key) { typist ? typist->OnKey(key) : void(); },
        [&](const Input::Text& typed) { typist ? typist->OnText(typed.text) : void(); },
        [&](const Input::Composition& typed) { typist ? typist->OnComposition(typed.text) : void(); },
        [&](const Input::Resized& resized) { SetScreenSize(resized.size); },
        [](const Input::Quit&) {},
    };
    Guarded("input", [&] { std::visit(handle, event); });
    _root->UpdateLayout();  // the next event of this frame must hit what this one opened
}

void Scene::Step(float seconds) {
    Time::Advance(seconds);
    StartComponents();
    UpdateComponents(seconds);
    Routines::Step();
    Tween::StepAll(seconds);
    // Starts what the updates, routines and tweens have added, so that it is laid out and ready
    // before this frame is painted.
    StartComponents();
    // Cleared first: a change made by a hover handler raises it again for the next step.
    if (std::exchange(_changed, false)) {
        Pointer::inst().RefreshHover();
        StartComponents();
    }
    if (_focus && !_focus->activeAndEnabled()) Focus(nullptr);
    DropIdleComponents();
    FreeRetired();
}

bool Scene::Paint() {
    if (!std::exchange(_restructured, false)) {
        // An empty result means that the list could not be patched, and everything is painted
        // anew.
        if (const auto changed = _painter->Patch(*_root)) return *changed;
    }
    _painter->PaintAll(SortedLayers());
    return true;
}

const DrawList& Scene::drawList() const { return _painter->list(); }

void Scene::List(Component& component) {
    _startsPending = true;
    if (component._frameSlot != Component::kUnlisted) return;
    component._frameSlot = _framed.size();
    _framed.push_back(&component);
}

void Scene::Unlist(Component& component) {
    // The slot is emptied, not erased, because hooks can get here while the loops below walk the
    // list by index. The component must be listed.
    _framed[std::exchange(component._frameSlot, Component::kUnlisted)] = nullptr;
}

// Also settles the layout, before the hooks so that they see real sizes, and after them.
void Scene::StartComponents() {
    _root->UpdateLayout();
    if (!std::exchange(_startsPending, false)) return;
    // Goes by index and reads the size anew each time, since a hook may append components; those
    // are started in the same walk.
    for (size_t i = 0; i < _framed.size(); ++i) {
        Component* component = _framed[i];
        // _started is set before the hook runs, so OnStart is not repeated. A component that is
        // not running stays unstarted.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        _root->UpdateLayout();
        Guarded("first-frame hook", [&] { component->OnStart(); });
    }
    _root->UpdateLayout();
}

void Scene::UpdateComponents(float seconds) {
    for (size_t i = 0; i < _framed.size(); ++i)
        if (Component* component = _framed[i];
            component && component->_running && component->_started && component->_updates)
            Guarded("update", [&] { component->OnUpdate(seconds); });
}

// Closes the gaps in place: from A, null, an idle B and C remain A in slot 0 and C in slot 1.
// Slots must be rewritten too, as Unlist relies on them.
void Scene::DropIdleComponents() {
    size_t kept = 0;
    for (Component* component : _framed) {
        if (!component) continue;
        component->_frameSlot = component->needsFrames() ? kept : Component::kUnlisted;
        if (component->needsFrames()) _framed[kept++] = component;
    }
    _framed.resize(kept);
}

void Scene::AddCanvas(Canvas& canvas) {
    _canvases.push_back(&canvas);
    RedrawAll();
}

void Scene::RemoveCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

std::vector<Node*> Scene::SortedLayers() const {
    std::vector<Node*> layers{_root.get()};
    for (const Canvas* canvas : _canvases)
        if (canvas->overrideSorting() && canvas->node().activeInHierarchy()) layers.push_back(&canvas->node());
    // The root stays first, behind even a canvas of negative order. Canvases of equal order keep
    // the order in which they were added.
    std::stable_sort(layers.begin() + 1, layers.end(), [](const Node* a, const Node* b) {
        return a->_canvas->sortingOrder() < b->_canvas->sortingOrder();
    });
    return layers;
}

KeyboardHandler* Scene::keyboard() const { return dynamic_cast<KeyboardHandler*>(_focus.get()); }

void Scene::Focus(Component* component) {
    if (component == _focus.get()) return;
    KeyboardHandler* const previous = keyboard();
    // Changed before OnBlur is called, so the component that loses the keyboard already sees the
    // new focus.
    _focus = component;
    if (previous) Guarded("losing the keyboard", [&] { previous->OnBlur(); });
}

void Scene::BlurUnlessWithin(const Node* pressed) {
    if (_focus && !(pressed && pressed->IsWithin(_focus->node()))) Focus(nullptr);
}
