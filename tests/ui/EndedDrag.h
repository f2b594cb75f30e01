#pragma once
// A row drag that the toolkit ends at once, before the release, as it does
// when it cannot take the pointer on a busy display; in place while this
// object lives, and counting the drags begun.
#include "ui/GridControl.h"

class EndedDrag {
  public:
    EndedDrag() {
        GridControl::SetDragDriver([this](GridControl&) {
            ++count_;
            return wxDragNone;
        });
    }
    ~EndedDrag() { GridControl::SetDragDriver(nullptr); }
    EndedDrag(const EndedDrag&) = delete;
    EndedDrag& operator=(const EndedDrag&) = delete;

    int Count() const { return count_; }

  private:
    int count_ = 0;
};
