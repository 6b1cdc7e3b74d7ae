#include "window/button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace tessimo {

namespace {

bool IsReturn(const QKeyEvent& key) {
    // Keypad Enter carries KeypadModifier, so that bit is masked off first; Ctrl+Return still
    // fails.
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

class ButtonKeys final : public QObject {
  public:
    explicit ButtonKeys(QPushButton& button) : QObject(&button), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Shortcut:
            if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                return false; // Qt moves the focus between the buttons that share the key
            }
            // Qt would show the button down and click it 100 ms later, after
            // whatever input comes meanwhile.
            PressByAccessKey(button_);
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (!IsReturn(key)) {
                return false;
            }
            QKeyEvent space(key.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                            key.isAutoRepeat());
            QCoreApplication::sendEvent(&button_, &space);
            return true;
        }
        default:
            return false;
        }
    }

  private:
    QPushButton& button_;
};

} // namespace

void PressByAccessKey(QPushButton& button) {
    button.setFocus(Qt::ShortcutFocusReason);
    if (button.isEnabled()) {
        button.click();
    }
}

void PressByKeysAtOnce(QPushButton& button) {
    button.installEventFilter(new ButtonKeys(button));
}

} // namespace tessimo
