// The browser edition's entry: one Game for the page's life. The page comes
// with the splash view drawn at build time (web/tools/prerender.cpp) and
// starts the WebAssembly before that markup is parsed; once it is, the game
// takes that window over.
#include <memory>
#include <string>

#include "web/listeners.h"

namespace {

using namespace tessimo::web;

std::unique_ptr<Game> game;

// The game takes over the window drawn into the page, element by element,
// and then it is no longer busy.
void Start(const val* /*args*/, int /*count*/) {
    val drawn = Document().call<val>("getElementById", "Form1");
    TakeOver(drawn);
    game = std::make_unique<Game>();
    TakeOver(val::null());
    game->TakeOverMenu();
    if (!drawn.isNull()) {
        drawn.call<void>("removeAttribute", "aria-busy");
    }
}

} // namespace

int main() {
    RegisterListeners(game);
    val::Register("tessimoStart", &Start);
    if (Document()["readyState"].as<std::string>() == "loading") {
        Document().call<void>("addEventListener", "DOMContentLoaded",
                              val::module_property("tessimoStart"));
    } else {
        Start(nullptr, 0);
    }
}
