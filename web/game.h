// The browser's Form1: it owns the one Form for the page's life and turns each
// click, tap or key on an enabled control into that control's procedure, then
// brings the page to the Form. The page is only ever written, never read.
#pragma once

#include <optional>

#include "model/form.h"
#include "model/speech.h"
#include "web/bridge.h"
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
    Game(); // wires the page's events and brings it to the splash view

    void Click(int control);
    void Key(const KeyEvent& event);
    void PointerDown();
    // Once the game is in: "&Spiel" as the player left it, open or closed.
    void AdoptMenu();

  private:
    // Runs one event procedure to its end, then shows its end state; the
    // focus leaves a control that is now hidden or disabled for a picture box.
    template <class Procedure> void Run(Procedure&& procedure) {
        const std::string focused = FocusedId();
        procedure();
        if (platform_.Unloaded()) {
            End();
            return;
        }
        const int box = BoxTakingFocus(focused);
        sync_.Show(*form_, box == 0 ? std::string() : PictureName(*form_, box));
        if (box != 0) {
            Focus(PictureId(box));
        }
    }
    // The picture box that is to take the focus from the element of id
    // `focused` ("" for none) as the Form now stands (model/focus.h); 0 where
    // it keeps it.
    int BoxTakingFocus(const std::string& focused) const;
    void End();
    void OpenMenu();
    void CloseMenu();
    bool MenuKey(const KeyEvent& event, const std::string& key, char letter, bool alt);
    void MoveAlongTiles(const std::string& target, const std::string& key);
    // Tile (1..10) is the row's one Tab stop.
    void SetTileStop(int tile);

    std::optional<Form> form_{std::in_place};
    WebPlatform platform_;
    Sync sync_;
    bool menuOpen_ = false;
    std::string returnFocus_; // where the focus was before the menu opened
};

} // namespace tessimo::web
