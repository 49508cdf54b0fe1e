#pragma once

#include "engine/Keys.h"
#include "engine/Math.h"

namespace engine {

class Node;

// What a pointer handler is told. Positions are in world units.
struct PointerEvent {
    Vec2 position;            // where the pointer is now
    Vec2 pressPosition;       // where it went down
    Vec2 screenPosition;      // now, in screen pixels
    Node* dragged = nullptr;  // the node being dragged, if any
};

// Components that take part in input derive from these as well as from Component; they get
// events only while they are live (shown and switched on).
class TapHandler {
  public:
    virtual ~TapHandler() = default;
    // A press and release that never passed the drag threshold.
    virtual void onTap(const PointerEvent& e) = 0;
};

class PressHandler {
  public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};

class HoverHandler {
  public:
    virtual ~HoverHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
    virtual void onDrag(const PointerEvent& e) = 0;
    // Runs after the drop target's onDrop.
    virtual void onEndDrag(const PointerEvent& e) = 0;
};

// A release drops on the target under the pointer or, when there is none, on the one the dragged
// node overlaps most.
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent& e) = 0;
};

// Keys other than the plain back key (Escape), topmost first: the first handler that answers
// true takes the key and the rest do not hear it.
class KeyHandler {
  public:
    virtual ~KeyHandler() = default;
    virtual bool onKey(const KeyPress& key) = 0;
};

}  // namespace engine
