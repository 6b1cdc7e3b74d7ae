// The browser edition's entry: one Game for the page's life. The page comes
// with its window written at build time (web/tools/markup.cpp), and
// web/start.js runs this once that window is shown: the game wires it up and
// then it is no longer busy. The page's listeners (web/bridge.js) call the
// three functions below.
#include <emscripten/em_macros.h>

#include <memory>

#include "web/game.h"
#include "web/page.h"

namespace {

using namespace tessimo::web;

std::unique_ptr<Game> game;

} // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void tessimo_click(int control) {
    game->Click(control);
}
EMSCRIPTEN_KEEPALIVE void tessimo_key(int flags) {
    game->Key(ReadKeyEvent(flags));
}
EMSCRIPTEN_KEEPALIVE void tessimo_pointer_down() {
    game->PointerDown();
}
}

int main() {
    game = std::make_unique<Game>();
    game->AdoptMenu();
    RemoveAttribute(id::kWindow, "aria-busy");
}
