#pragma once

#include "seam/Backend.h"
#include "ui/TimerSchedule.h"

namespace ui {

// What a form needs of the application that runs it: the window system, the schedule its
// timers keep, and ending the run when the main window closes.
class FormHost {
  public:
    virtual Backend& backend() = 0;
    virtual TimerSchedule& timers() = 0;
    virtual void Terminate() = 0;

  protected:
    ~FormHost() = default;
};

}  // namespace ui
