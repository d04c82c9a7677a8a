/*
 * Turns pointer events, mouse movement and the wheel into handler calls on UI objects. Positions
 * are flipped to the canvas origin, and Raycast finds the front object, from which a handler is
 * looked up. Press stores the press and drag targets per pointer id, Move starts and feeds drags,
 * and Release ends both and decides on the click. Hover and selection are shared by all pointers.
 * Targets are held as Refs and copied into the event data by Sync, since a handler may destroy
 * objects between two calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hs {

namespace {
// The cached system may belong to a scene that is no longer active, so current() compares scenes
// before using it.
Ref<EventSystem>& Current() {
  static Ref<EventSystem> c;
  return c;
}

// Reads the state computed by UpdateStates, so that must have run on the same node list. The clip
// test comes first and hides the part of a graphic that lies outside its masks.
bool Hits(const UINodeList& l, int i, Vec2 p) {
  const UINode& n = l.nodes[static_cast<size_t>(i)];
  if (!n.graphic || !n.graphic->enabled() || !n.graphic->raycastTarget()) return false;
  const UINodeState& s = l.states[static_cast<size_t>(i)];
  if (!s.blocksRaycasts) return false;
  if (s.draw.clipped && !s.draw.clip.Contains(p)) return false;
  return n.graphic->Raycast(p, s.draw);
}
}  // namespace

// Uses the cached system if it is in the active scene, then one found in the scene, and creates
// one as a last resort. Null only without an active scene.
EventSystem* EventSystem::current() {
  Scene* s = Scene::Active();
  if (!s) return nullptr;
  EventSystem* c = Current().get();
  if (c && c->scene() == s) return c;
  c = s->FindObjectOfType<EventSystem>();
  if (!c) c = s->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
  Current() = c;
  return c;
}

// Flips y between a top-left and a bottom-left origin: on a screen 1920 high, y = 100 becomes
// 1820.
Vec2 EventSystem::FromRouter(Vec2 p) { return {p.x, Canvas::ScreenSize().y - p.y}; }

GameObject* EventSystem::Raycast(Vec2 p) {
  thread_local std::vector<Canvas::OrderedBatch> order;
  std::vector<Canvas*> roots = Canvas::RootCanvases();
  // States are refreshed for all roots before the order is taken, because this may rebuild node
  // lists and the order points into their batches.
  for (Canvas* r : roots) r->UpdateStates();
  Canvas::DrawOrder(order);
  // Both loops run backwards through a back-to-front order, so the first hit is the object drawn
  // in front.
  for (size_t k = order.size(); k-- > 0;) {
    const UINodeList& l = order[k].root->Nodes();
    const auto& nodes = order[k].batch->nodes;
    for (size_t j = nodes.size(); j-- > 0;)
      if (Hits(l, nodes[j], p)) return l.nodes[static_cast<size_t>(nodes[j])].go;
  }
  return nullptr;
}

void EventSystem::RaycastAll(Vec2 p, std::vector<GameObject*>& out) {
  out.clear();
  thread_local std::vector<Canvas::OrderedBatch> order;
  for (Canvas* r : Canvas::RootCanvases()) r->UpdateStates();
  Canvas::DrawOrder(order);
  for (size_t k = order.size(); k-- > 0;) {
    const UINodeList& l = order[k].root->Nodes();
    const auto& nodes = order[k].batch->nodes;
    for (size_t j = nodes.size(); j-- > 0;)
      if (Hits(l, nodes[j], p)) out.push_back(l.nodes[static_cast<size_t>(nodes[j])].go);
  }
}

// Null when the id has no press in progress, which includes the callbacks made by Release.
const PointerEventData* EventSystem::Pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

// Called again before handlers run, so that a target destroyed by an earlier handler shows up as
// null in the event data.
void EventSystem::Sync(PointerState& p) {
  p.data.pointerPress = p.press.get();
  p.data.rawPointerPress = p.rawPress.get();
  p.data.pointerDrag = p.drag.get();
  p.data.pointerEnter = hovered_.get();
}

void EventSystem::SetSelected(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  // Stored before the callbacks, so the handlers already see the new selection and selecting the
  // same object again from one of them returns at once.
  selected_ = go;
  Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Moving from C in A/B/C to D in A/D exits C and B and enters D; A is on both paths and hears
// nothing. Exits run before enters, each from the inner object outwards.
void EventSystem::SetHover(GameObject* go, PointerEventData& data) {
  GameObject* old = hovered_.get();
  if (old == go) return;
  // Exit what is no longer under the pointer, enter what newly is, ancestors included.
  std::vector<GameObject*> before, after;
  for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent())
    before.push_back(t->gameObject());
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    after.push_back(t->gameObject());
  hovered_ = go;
  data.pointerEnter = go;
  // Refs instead of plain pointers, because a handler may destroy objects that are still waiting
  // in these lists.
  std::vector<Ref<GameObject>> exits, enters;
  for (GameObject* g : before)
    if (std::find(after.begin(), after.end(), g) == after.end()) exits.emplace_back(g);
  for (GameObject* g : after)
    if (std::find(before.begin(), before.end(), g) == before.end()) enters.emplace_back(g);
  for (auto& g : exits)
    Execute<IHoverHandler>(g.get(), [&](IHoverHandler& h) { h.OnHoverExit(data); });
  for (auto& g : enters)
    Execute<IHoverHandler>(g.get(), [&](IHoverHandler& h) { h.OnHoverEnter(data); });
}

void EventSystem::Press(int id, Vec2 pos) {
  // Lets Update tell a press that came through here from one that the UI did not take.
  lastPressFrame_ = Time::frameCount();
  PointerState& p = pointers_[id];
  // Starts from a clean state, so nothing from an earlier press with the same id carries over.
  p = PointerState{};
  PointerEventData& d = p.data;
  d.pointerId = id;
  d.position = d.pressPosition = pos;
  d.delta = {};
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;

  GameObject* over = Raycast(pos);
  SetHover(over, d);
  p.rawPress = over;
  GameObject* pressed = FindHandler<IPressHandler>(over);
  // An object that handles only clicks still becomes the press target, which Release needs to
  // match the click.
  if (!pressed) pressed = FindHandler<IClickHandler>(over);
  p.press = pressed;
  p.drag = FindHandler<IDragHandler>(over);
  // Focus follows presses: a text field keeps it until something else is pressed.
  SetSelected(FindHandler<ISelectHandler>(over));
  Sync(p);
  if (GameObject* g = p.press.get())
    Execute<IPressHandler>(g, [&](IPressHandler& h) { h.OnPress(d); });
  Sync(p);
  // Runs before a drag starts and may clear useDragThreshold, in which case the first Move begins
  // the drag whatever the distance.
  if (GameObject* g = p.drag.get())
    Execute<IDragHandler>(g, [&](IDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerState& p = it->second;
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  SetHover(Raycast(pos), d);
  Sync(p);
  if (GameObject* drag = p.drag.get()) {
    if (!d.dragging &&
        (!d.useDragThreshold || Vec2::Distance(d.pressPosition, pos) >= dragThreshold)) {
      // OnBeginDrag still sees dragging as false, and the first OnDrag follows within the same
      // Move.
      Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(d); });
      d.dragging = true;
    }
    if (d.dragging) {
      // A drag taken by another object ends the press: a button inside a scroll view is released
      // early and gets no click. When one object handles both, the press goes on.
      if (p.press.get() && p.press.get() != p.drag.get()) {
        GameObject* g = p.press.get();
        Execute<IPressHandler>(g, [&](IPressHandler& h) { h.OnRelease(d); });
        d.eligibleForClick = false;
        p.press = nullptr;
        Sync(p);
      }
      if (GameObject* g = p.drag.get())
        Execute<IDragHandler>(g, [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }
}

void EventSystem::Release(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Taken out of the map before the handlers run, so during them the pointer no longer counts as
  // pressed.
  PointerState p = std::move(it->second);
  pointers_.erase(it);
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  Sync(p);
  if (GameObject* g = p.press.get())
    Execute<IPressHandler>(g, [&](IPressHandler& h) { h.OnRelease(d); });
  // Cast after OnRelease, so changes that handler made to the UI are taken into account.
  GameObject* over = Raycast(pos);
  GameObject* clickTarget = FindHandler<IClickHandler>(over);
  Sync(p);
  // A click needs the release to land on the same target as the press, so sliding off a button
  // before letting go cancels it.
  if (p.press && p.press.get() == clickTarget && d.eligibleForClick)
    Execute<IClickHandler>(p.press.get(), [&](IClickHandler& h) { h.OnClick(d); });
  // OnEndDrag runs while dragging is still true, and only if OnBeginDrag was called.
  if (p.drag && d.dragging)
    Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  SetHover(over, d);
}

void EventSystem::Hover(Vec2 pos) {
  if (!pointers_.empty()) return;  // presses update the hover themselves
  PointerEventData d;
  d.position = pos;
  SetHover(Raycast(pos), d);
}

void EventSystem::Scroll(Vec2 pos, Vec2 delta) {
  PointerEventData d;
  d.position = pos;
  d.scrollDelta = delta;
  if (GameObject* g = FindHandler<IScrollHandler>(Raycast(pos)))
    Execute<IScrollHandler>(g, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::OnPointerDown(const PointerEvent& e) {
  Press(e.pointerId, FromRouter(e.screenPosition));
}
void EventSystem::OnPointerDrag(const PointerEvent& e) {
  Move(e.pointerId, FromRouter(e.screenPosition));
}
void EventSystem::OnPointerUp(const PointerEvent& e) {
  Release(e.pointerId, FromRouter(e.screenPosition));
}

void EventSystem::Awake() {
  // The first system in a scene stays current; a second one does not replace it.
  if (!Current() || Current()->scene() != scene()) Current() = this;
}

void EventSystem::Update() {
  // A press the UI did not take (empty space, the world) still ends the
  // keyboard focus of a text field.
  bool pressed = Input::GetMouseButtonDown(0);
  for (int i = 0; !pressed && i < Input::touchCount(); ++i)
    pressed = Input::GetTouch(i).phase == TouchPhase::Began;
  if (pressed && lastPressFrame_ != Time::frameCount() && selected_) SetSelected(nullptr);
  // The mouse moving over controls, without a press.
  Vec3 m = Input::mousePosition();
  Vec2 mouse{m.x, m.y};
  if (mouse != lastMouse_) {
    lastMouse_ = mouse;
    if (pointers_.empty()) Hover(mouse);
  }
  // The wheel scrolls the scroll view under the mouse (a notch is 40 pixels).
  Vec2 wheel = Input::mouseScrollDelta();
  // One notch of (0, -1) scrolls by (0, -40).
  if (wheel != Vec2{}) Scroll(mouse, wheel * 40.f);
}

void EventSystem::OnDestroy() {
  // Clears the cache only if it points here, so destroying a spare system leaves the current one
  // in place.
  if (Current().get() == this) Current() = nullptr;
}

}  // namespace hs
