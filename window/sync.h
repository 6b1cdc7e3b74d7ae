// From the Form to the screen: Show brings every widget to the model in one
// pass. Nothing flows the other way.
#pragma once

#include <QWidget>

#include "model/form.h"
#include "window/controls.h"

namespace tessimo {

// Every control's Visible, Enabled and Caption, the window's caption too, and
// the picture boxes' accessible names.
void Show(const Form& form, QWidget& window, const Controls& controls);

} // namespace tessimo
