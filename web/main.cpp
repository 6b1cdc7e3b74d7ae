// The browser edition's entry: one Game for the page's life. The page comes
// with the splash view drawn at build time (web/tools/prerender.cpp) and
// starts the WebAssembly before that markup is parsed; once it is, the game
// builds its own window in its place within one task, so no frame shows
// neither.
#include <memory>
#include <string>

#include "web/listeners.h"

namespace {

using namespace tessimo::web;

std::unique_ptr<Game> game;

void Start(const val* /*args*/, int /*count*/) {
    val drawn = Document().call<val>("getElementById", "Form1");
    if (!drawn.isNull()) {
        drawn.call<void>("remove");
    }
    game = std::make_unique<Game>();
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
