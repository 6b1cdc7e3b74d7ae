// Brings the whole page to the Form in one pass after each event procedure.
// Only what differs from the Form last shown is written; nothing is ever read
// back from the page into the game.
#pragma once

#include <optional>

#include "model/form.h"
#include "web/page.h"

namespace tessimo::web {

class Sync {
  public:
    explicit Sync(Page& page) : page_(page) {}
    void Show(const Form& form);
    // The page shows `form` already: it was drawn by Show at build time.
    void Shown(const Form& form) { shown_ = form; }

  private:
    Page& page_;
    std::optional<Form> shown_; // what the page shows now; none before the first pass
};

} // namespace tessimo::web
