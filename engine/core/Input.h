#pragma once
// One pointer (mouse or finger), the back key and held keys. Backends and the test harness push
// events; the engine applies them at the start of each frame.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 position;  // screen pixels, y up from the bottom-left
};

class Input {
  public:
    // Called by backends (any time before the frame).
    void pushPointer(PointerEvent e) { queued_.push_back(e); }
    void pushBack() { queuedBack_ = true; }
    void setKeyHeld(bool held) { keyHeld_ = held; }

    // Applied at the input step of the frame.
    void beginFrame();

    // This frame's pointer events, in order (the UI event system walks them).
    const std::vector<PointerEvent>& pointerEvents() const { return frame_; }
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    bool pointerDownThisFrame() const { return downThisFrame_; }
    bool pointerUpThisFrame() const { return upThisFrame_; }
    bool backPressed() const { return back_; }
    // An overlay that answered the back key keeps it from what lies below (before the updates).
    void consumeBack() { back_ = false; }
    // A touch or a key was held at some moment of this frame.
    bool anyHeld() const { return held_ || downThisFrame_ || keyHeld_; }
    // Events waiting for the next frame or handled in this one, or something held: more frames are due.
    bool active() const { return !queued_.empty() || queuedBack_ || !frame_.empty() || back_ || anyHeld(); }

  private:
    std::vector<PointerEvent> queued_, frame_;
    Vec2 position_{};
    bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
    bool queuedBack_ = false, back_ = false, keyHeld_ = false;
};

}  // namespace engine
