// The browser's Form1: it owns the one Form for the page's life and turns each
// click, tap or key on an enabled control into that control's procedure, then
// brings the page to the Form. The page is only ever written, never read.
#pragma once

#include <optional>

#include "model/form.h"
#include "web/page.h"
#include "web/sync.h"
#include "web/web_platform.h"

namespace tessimo::web {

// What a click lands on: tiles 1..10 by their numbers, then the rest.
enum Control : int {
    kClickCommand1 = 11,
    kClickCommand2,
    kClickSpiel,
    kClickNeu,
    kClickEnde,
    kClickHilfe,
};

class Game {
  public:
    Game(); // builds the page in the splash view and wires its events

    void Click(int control);
    void Key(val event);
    void PointerDown(val event);
    // Once the drawn window is the game's: "&Spiel" as the player left it.
    void TakeOverMenu();

  private:
    // Runs one event procedure to its end, then shows its end state.
    template <class Procedure> void Run(Procedure&& procedure) {
        procedure();
        if (platform_.Unloaded()) {
            End();
        } else {
            sync_.Show(*form_);
        }
    }
    void End();
    void OpenMenu();
    void CloseMenu();
    bool MenuKey(val event, const std::string& key, char letter, bool alt);
    void MoveAlongTiles(val target, const std::string& key);
    // Tile (1..10) is the row's one Tab stop.
    void SetTileStop(int tile);

    std::optional<Form> form_{std::in_place};
    WebPlatform platform_;
    Page page_;
    Sync sync_;
    bool menuOpen_ = false;
    val returnFocus_ = val::null(); // where the focus was before the menu opened
};

} // namespace tessimo::web
