#include "web/listeners.h"

namespace tessimo::web {

namespace {

std::unique_ptr<Game>* current = nullptr;

void OnClick(const val* args, int /*count*/) {
    // Bound to the control; the event follows. The game opens and closes
    // "&Spiel" itself, so the browser's disclosure does nothing of its own.
    args[1].call<void>("preventDefault");
    (*current)->Click(args[0].as<int>());
}
void OnKey(const val* args, int /*count*/) {
    (*current)->Key(args[0]);
}
void OnPointerDown(const val* args, int /*count*/) {
    (*current)->PointerDown(args[0]);
}

} // namespace

void RegisterListeners(std::unique_ptr<Game>& game) {
    current = &game;
    val::Register("tessimoClick", &OnClick);
    val::Register("tessimoKey", &OnKey);
    val::Register("tessimoPointerDown", &OnPointerDown);
}

} // namespace tessimo::web
