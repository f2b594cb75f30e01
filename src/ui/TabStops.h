#pragma once
// A window that only holds controls, and is no Tab stop of its own: with
// every control in it disabled (a settings page in normal mode) or none at
// all, GTK stops on the window itself, where nothing shows the focus and F1
// knows no control.
#include <utility>

template <class Window>
class HoldsControlsOnly : public Window {
  public:
    template <class... Args>
    explicit HoldsControlsOnly(Args&&... args) : Window(std::forward<Args>(args)...) {
        this->m_container.DisableSelfFocus();
    }
};
