// Brings the whole page to the Form in one pass after each event procedure.
// The first pass writes every element; each later one only what differs from
// the Form last shown, and tells a screen reader what changed (model/speech.h).
// Nothing is ever read back from the page into the game.
#pragma once

#include <optional>
#include <string_view>

#include "model/form.h"

namespace tessimo::web {

class Sync {
  public:
    // `focusSays`: what the focus, moved onto a picture box after the event,
    // reads out by itself; it is not told twice.
    void Show(const Form& form, std::string_view focusSays = {});

  private:
    std::optional<Form> shown_; // what the page shows now; none before the first pass
};

} // namespace tessimo::web
