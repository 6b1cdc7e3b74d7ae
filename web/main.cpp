// The browser edition's entry: one Game for the page's life. The page comes
// with the splash view drawn at build time (web/tools/prerender.cpp); the
// game builds its own in its place within one task, so no frame shows neither.
#include <memory>

#include "web/listeners.h"

int main() {
    using namespace tessimo::web;
    static std::unique_ptr<Game> game;
    RegisterListeners(game);
    val drawn = Document().call<val>("getElementById", "Form1");
    if (!drawn.isNull()) {
        drawn.call<void>("remove");
    }
    game = std::make_unique<Game>();
}
