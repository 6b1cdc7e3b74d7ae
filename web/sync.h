// Brings the whole page to the Form in one pass after each event procedure.
// The first pass writes every element; each later one only what differs from
// the Form last shown. Nothing is ever read back from the page into the game.
#pragma once

#include <optional>

#include "model/form.h"

namespace tessimo::web {

class Sync {
  public:
    void Show(const Form& form);

  private:
    std::optional<Form> shown_; // what the page shows now; none before the first pass
};

} // namespace tessimo::web
