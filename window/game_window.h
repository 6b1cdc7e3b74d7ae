// Form1: the game's only window. It owns the Form for the whole run; a click
// on an enabled control runs that control's procedure over the Form, and then
// the whole window is brought to the Form in one pass. A typed digit clicks
// its tile. The window only writes the screen: nothing is ever read back from
// the widgets into the game.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "model/form.h"
#include "rules/platform.h"
#include "window/accessibility.h"
#include "window/controls.h"

namespace tessimo {

class GameWindow final : public QMainWindow {
  public:
    // Makes the window's Platform; the default is QtPlatform. Tests give scripted draws.
    using PlatformFactory = std::function<std::unique_ptr<Platform>(QWidget& window)>;

    explicit GameWindow(const PlatformFactory& makePlatform = {});
    ~GameWindow() override;

    // Shows the window centred on the available screen area, with the frame a
    // window manager will draw where it tells it beforehand.
    void ShowCentred();

    const Form& Model() const { return form_; }

  protected:
    // A digit typed while any control of the window has the focus enters its
    // tile as a click on it would, while the tile is enabled, and never while
    // the help box or the open menu has the keyboard. F1, Ctrl+N and Ctrl+Q
    // choose their menu items (command_keys.h); Alt and a letter key of another
    // script is the access key of that key's place (letter_keys.h).
    void keyPressEvent(QKeyEvent* event) override;
    // The close box ends the game in every state, also while the help box is open.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    // The open "&Spiel" menu: F1, Ctrl+N and Ctrl+Q, and its letters by their place.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls();
    void Wire();
    void Sync();
    void TileClick(int tile);
    void ChooseByKey(MenuItem Form::*item);
    bool PressAccessKeyAt(const QKeyEvent& key, char letter);
    // Runs one event procedure to its end, then shows its end state.
    template <class Procedure> void Click(Procedure&& procedure) {
        procedure();
        Sync();
    }

    Form form_;
    std::unique_ptr<Platform> platform_;
    Controls controls_;
    std::optional<Announcer> announcer_;
    std::optional<Form> shown_; // as last shown, for what a screen reader is told of a change
};

} // namespace tessimo
