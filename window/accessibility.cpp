#include "window/accessibility.h"

#include <QAccessibleWidget>

#include "model/digits.h"
#include "model/layout.h"

namespace tessimo {

namespace {

// A label reads its caption only while it is shown: Label12, Label13 and,
// before a loss, Label19 hold the hidden number and are never read out.
class LabelAccessible final : public QAccessibleWidget {
  public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (!widget()->isVisible()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || dynamic_cast<Surface*>(widget->parentWidget()) == nullptr) {
        return nullptr; // not on Form1's surface: Qt's own interface
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return new LabelAccessible(label);
    }
    if (dynamic_cast<PictureBoxWidget*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void MakeAccessible(const Controls& c) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;

    for (int n = 1; n <= kPictureCount; ++n) {
        const int slot = layout::PictureSlot(n);
        // Every digit picture of a slot bears the same name: none tells its digit.
        const bool blank = !PictureDigit(n).has_value();
        c.Picture(n)->setAccessibleName(
            QString("Feld %1: %2").arg(slot).arg(blank ? "leer" : "Bild"));
        c.Picture(n)->setAccessibleDescription(blank ? "noch keine Ziffer"
                                                     : "zeigt eine Ziffer als Bild");
    }
    for (int k = 1; k <= kImageCount; ++k) {
        // Tile k stands above the k-th numeral of the legend.
        c.Image(k)->setAccessibleName(QString("Bild %1").arg(k));
        c.Image(k)->setAccessibleDescription("trägt seine Ziffer in das nächste leere Feld ein");
    }
    c.LabelWidget(8)->setAccessibleDescription("Meldung");
    c.LabelWidget(2)->setAccessibleDescription("Versuch");
    c.LabelWidget(6)->setAccessibleDescription("Ziffern der Bilder von links nach rechts");
}

} // namespace tessimo
