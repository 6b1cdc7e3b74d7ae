// The browser edition's entry: one Game for the page's life, and the three
// functions the page's event listeners call.
#include <emscripten/bind.h>
#include <memory>

#include "web/game.h"

namespace {

std::unique_ptr<tessimo::web::Game> game;

void OnClick(int control, emscripten::val /*event*/) {
    game->Click(control);
}
void OnKey(emscripten::val event) {
    game->Key(event);
}
void OnPointerDown(emscripten::val event) {
    game->PointerDown(event);
}

} // namespace

EMSCRIPTEN_BINDINGS(tessimo) {
    emscripten::function("tessimoClick", &OnClick);
    emscripten::function("tessimoKey", &OnKey);
    emscripten::function("tessimoPointerDown", &OnPointerDown);
}

int main() {
    game = std::make_unique<tessimo::web::Game>();
}
