/*
 * Scrolls `content` by rewriting its anchored position. UpdateBounds measures view and content in
 * the view's local space, and CalculateOffset uses these cached bounds to tell how far a proposed
 * move must be corrected, so the bounds have to be fresh before it is called. Drag and wheel
 * handlers move the content at once. LateUpdate then applies spring and inertia, derives the speed
 * during a drag, and raises the change event through NotifyIfChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hs {

namespace {
float Get(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
float& At(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

// How far an over-dragged content moves for a pointer `over` past the edge:
// less and less as it goes.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result keeps the sign of `over` and stays below viewSize in magnitude. With over = 100 and
  // viewSize = 200: 55 / 200 = 0.275, 1 - 1 / 1.275 = 0.216, so the content moves about 43.
  float s = over < 0 ? -1.f : 1.f;
  return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * s;
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True once the step has reached or passed the target. The value then lands exactly on it with
  // speed 0 instead of swinging to the other side.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (viewport) return viewport.get();
  return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  if (!view) return;
  viewBounds_ = view->rect();
  if (!content) {
    contentBounds_ = {};
    return;
  }
  Vec3 c[4];
  // The corners go through world space because content and view may have different parents and
  // scales. The loop takes the box around all four, which also covers a rotated content.
  content->GetWorldCorners(c);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& w : c) {
    Vec2 p = view->WorldToLocal(w.xy());
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Vec2 size{x1 - x0, y1 - y0};
  Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
  // Content smaller than the view cannot scroll: grow its bounds to the view,
  // away from its pivot (a content pinned at the top grows downwards).
  Vec2 pivot = content->pivot();
  // With a view 300 high, content 100 high and pivot.y = 1, the excess is 200: the centre drops by
  // 100 and the height becomes 300, so the top edge stays where it was.
  Vec2 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.width;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.height;
  }
  contentBounds_ = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

Rect ScrollRect::viewBounds() {
  UpdateBounds();
  return viewBounds_;
}
Rect ScrollRect::contentBounds() {
  UpdateBounds();
  return contentBounds_;
}

// `delta` is a move not made yet; the result is what to add to it so that no gap shows between a
// content edge and the view edge. With a view from 0 to 100 and content from 20 to 220, minOffset
// is -20 and the content goes back left by 20. Gaps up to 0.001 count as none, so rounding does
// not keep the spring running.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 mn = contentBounds_.min(), mx = contentBounds_.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.xMax() - mx.x;
    float minOffset = viewBounds_.xMin() - mn.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.yMax() - mx.y;
    float minOffset = viewBounds_.yMin() - mn.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  if (!content) return;
  Vec2 cur = content->anchoredPosition();
  // A locked axis keeps its current coordinate, so callers may pass a full position without
  // checking the axes.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    content->anchoredPosition(p);
    UpdateBounds();
  }
}

// Without a remembered state, the next LateUpdate with a content raises onValueChanged even if
// nothing moved.
void ScrollRect::OnEnable() { havePrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// Stops a glide. Elastic content that is past an edge still springs back, since LateUpdate also
// runs on a non-zero offset.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // From where the press began, so the content stays under the finger even
  // though the drag only starts once the pointer has moved a little.
  pointerStartLocal_ = viewRect()->WorldToLocal(e.pressPosition);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vec2 local = viewRect()->WorldToLocal(e.position);
  UpdateBounds();
  // Worked out from the start of the drag, not from the last event, so corrections at the edges do
  // not add up and the content meets the pointer again on the way back.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  // The full offset puts the content exactly at the edge; the elastic case then gives back a
  // damped part. In a 200 wide view, a pull 100 past the left edge gives offset -100, and
  // subtracting RubberDelta's -43 leaves the content about 43 past it.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vec2 delta = e.scrollDelta;
  // Wheels scroll the one axis a view has.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // A wheel step moves the content down the list: y up in our space.
  Vec2 position = content->anchoredPosition();
  position.x += delta.x * scrollSensitivity;
  position.y -= delta.y * scrollSensitivity;
  // Only Clamped stops at the edge here. Elastic content may overshoot and is brought back by
  // LateUpdate, where scrolling_ makes the spring time three times longer for that frame.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling_ = true;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
    Vec2 position = content->anchoredPosition();
    // The axes are independent: one can spring back while the other still glides.
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && Get(offset, a) != 0) {
        float speed = Get(velocity_, a);
        float smooth = elasticity * (scrolling_ ? 3.f : 1.f);
        At(position, a) =
            SmoothDamp(Get(content->anchoredPosition(), a),
                       Get(content->anchoredPosition(), a) + Get(offset, a), speed, smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at 0.135, a frame of 1/60 s
        // keeps about 0.967 of the speed, and 60 of them keep 0.135. Speeds under 1 unit per
        // second are cut to 0 so the glide ends.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(Get(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(position, a) += Get(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      offset = CalculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  // prevPosition_ still holds the place from the last notification, so this has to run before
  // NotifyIfChanged overwrites it. The blend smooths uneven pointer input: a frame of 1/60 s takes
  // a sixth of the new speed, and one of 0.1 s or more takes all of it.
  if (dragging_ && inertia && dt > 0) {
    Vec2 v = (content->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, v, std::min(1.f, dt * 10));
  }
  NotifyIfChanged();
  scrolling_ = false;
}

void ScrollRect::NotifyIfChanged() {
  if (!content) return;
  Vec2 pos = content->anchoredPosition();
  if (havePrev_ && viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ &&
      pos == prevPosition_)
    return;
  // Stored before the event is raised, so a listener that moves the content causes another
  // notification on a later frame.
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  prevPosition_ = pos;
  havePrev_ = true;
  onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::Normalized(int a) {
  UpdateBounds();
  float cs = Get(contentBounds_.size(), a), vs = Get(viewBounds_.size(), a);
  float cmin = Get(contentBounds_.min(), a), vmin = Get(viewBounds_.min(), a);
  // Nothing is hidden, so there is no range to divide by. Otherwise, content 500 and view 200 with
  // the content starting 150 before the view give 150 / 300 = 0.5.
  if (cs <= vs) return vmin > cmin ? 1.f : 0.f;
  return (vmin - cmin) / (cs - vs);
}

void ScrollRect::SetNormalized(float v, int a) {
  if (!content) return;
  // Pending layout may still change the content's size, and the hidden length below depends on it.
  Canvas::UpdateLayoutOf(gameObject());
  UpdateBounds();
  float hidden = Get(contentBounds_.size(), a) - Get(viewBounds_.size(), a);
  float contentMin = Get(viewBounds_.min(), a) - v * hidden;
  float delta = contentMin - Get(contentBounds_.min(), a);
  Vec2 ap = content->anchoredPosition();
  if (std::fabs(delta) > 0.01f) {
    // Written directly, without the axis check of SetContentAnchoredPosition, so a position can
    // also be set on a locked axis. The speed is cleared so that inertia does not carry the
    // content away from it.
    At(ap, a) += delta;
    content->anchoredPosition(ap);
    At(velocity_, a) = 0;
    UpdateBounds();
  }
}

Vec2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::normalizedPosition(Vec2 v) {
  SetNormalized(v.x, 0);
  SetNormalized(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }

}  // namespace hs
