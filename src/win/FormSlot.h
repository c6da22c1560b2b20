#pragma once
// The one instance of a secondary window. Its object outlives the window until the next load,
// so that a window can unload itself from inside its own handlers.
#include <memory>

namespace win {

template <typename Form>
class FormSlot {
 public:
  // The loaded window; otherwise a new Form(args...) whose window is created now (fresh is then
  // true). nullptr when the window cannot be created. Form befriends its slot.
  template <typename... Args>
  Form* Load(bool& fresh, Args&... args) {
    fresh = false;
    if (Form* form = Current()) return form;
    form_.reset(new Form(args...));
    if (!form_->Create()) {
      form_.reset();
      return nullptr;
    }
    fresh = true;
    return form_.get();
  }

  // The loaded window, or nullptr.
  Form* Current() const { return form_ && form_->hwnd() ? form_.get() : nullptr; }

 private:
  std::unique_ptr<Form> form_;
};

}  // namespace win
