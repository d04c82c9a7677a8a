#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIDraw.h"

namespace hs {

class GameObject;
class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;
class RectMask2D;
class LayoutGroup;
class ContentSizeFitter;
class Canvas;

// One active object of a canvas, with the UI components it carries, in
// depth-first order (a parent before its children).
struct UINode {
  GameObject* go = nullptr;
  Transform* t = nullptr;
  RectTransform* rt = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  Canvas* canvas = nullptr;  // a canvas on this object
  int parent = -1;
  int end = 0;    // one past the last node of this subtree
  int batch = 0;  // which drawing batch (nested canvases that sort apart)
};

// Per-frame results of the forward pass over the nodes.
struct UINodeState {
  UIDrawState draw;
  bool interactable = true;
  bool blocksRaycasts = true;
  // The clipping handed to the children (a mask clips what it holds).
  bool childClipped = false;
  Rect childClip;
};

// The flattened tree of one root canvas; layout controllers read it.
class UINodeList {
 public:
  std::vector<UINode> nodes;
  std::vector<UINodeState> states;

  int size() const { return static_cast<int>(nodes.size()); }
  const UINode& operator[](int i) const { return nodes[static_cast<size_t>(i)]; }
  // Children of node i: for (int c = FirstChild(i); c >= 0; c = NextSibling(i, c)).
  int FirstChild(int i) const {
    int c = i + 1;
    return c < nodes[static_cast<size_t>(i)].end ? c : -1;
  }
  int NextSibling(int parent, int c) const {
    int n = nodes[static_cast<size_t>(c)].end;
    return n < nodes[static_cast<size_t>(parent)].end ? n : -1;
  }
  // The sizes layouts see for node i along an axis (element overrides win).
  LayoutSizes Sizes(int i, int axis) const;
  // Whether node i takes part in its parent's layout.
  bool InLayout(int i) const;
};

}  // namespace hs
