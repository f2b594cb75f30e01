#pragma once
// Another client of the display holds the pointer while this lives (an active
// pointer grab on the root window), as a drag in another program does, or a
// window manager that has not yet let a click go: the program's own pointer
// grabs fail meanwhile, and its keyboard input still reaches it.
class PointerHeldElsewhere {
  public:
    PointerHeldElsewhere();
    ~PointerHeldElsewhere();
    PointerHeldElsewhere(const PointerHeldElsewhere&) = delete;
    PointerHeldElsewhere& operator=(const PointerHeldElsewhere&) = delete;

    // False when the display could not be opened or the grab was refused.
    bool Held() const { return held_; }

  private:
    void* display_ = nullptr;  // the X11 Display, kept out of the tests' sources
    bool held_ = false;
};
