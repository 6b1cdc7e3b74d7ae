// Between the Form and the screen: Show brings every widget to the model in
// one pass; Read builds a Form from what the widgets show.
#pragma once

#include <QWidget>

#include "model/form.h"
#include "window/controls.h"

namespace tessimo {

// Every control's Visible, Enabled and Caption, the window's caption too.
void Show(const Form& form, QWidget& window, const Controls& controls);

// The state the screen shows, in the shape of a Form.
Form Read(const QWidget& window, const Controls& controls);

} // namespace tessimo
