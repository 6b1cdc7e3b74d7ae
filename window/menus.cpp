/*
 * Builds the menu bar with captions from a default-constructed Form and stores the resulting
 * actions in Controls for later updates.
 */
#include "window/menus.h"

namespace tessimo {

void BuildMenus(QMenuBar& bar, Controls& c) {
    const Form start;
    QMenu* spiel = bar.addMenu(QString::fromStdString(start.Spiel.Caption));
    // The submenu's own action stands for it: hiding or disabling that action affects the whole
    // menu.
    c.spiel = spiel->menuAction();
    c.neu = spiel->addAction(QString::fromStdString(start.Neu.Caption));
    c.line1 = spiel->addSeparator();
    c.ende = spiel->addAction(QString::fromStdString(start.Ende.Caption));
    c.hilfe = bar.addAction(QString::fromStdString(start.Hilfe.Caption));
    c.spiel->setObjectName("Spiel");
    c.neu->setObjectName("Neu");
    c.line1->setObjectName("Line1");
    c.ende->setObjectName("Ende");
    c.hilfe->setObjectName("Hilfe");
}

} // namespace tessimo
