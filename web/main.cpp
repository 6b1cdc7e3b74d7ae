// The browser edition's entry: one Game for the page's life. The page comes
// with the splash view drawn at build time (web/tools/prerender.cpp), and
// web/start.js runs this once that window is shown: the game takes it over.
#include <memory>

#include "web/listeners.h"

namespace {

using namespace tessimo::web;

std::unique_ptr<Game> game;

} // namespace

// The game takes over the window drawn into the page, element by element,
// and then it is no longer busy.
int main() {
    RegisterListeners(game);
    val drawn = Document().call<val>("getElementById", "Form1");
    TakeOver(drawn);
    game = std::make_unique<Game>();
    TakeOver(val::null());
    game->TakeOverMenu();
    if (!drawn.isNull()) {
        drawn.call<void>("removeAttribute", "aria-busy");
    }
}
