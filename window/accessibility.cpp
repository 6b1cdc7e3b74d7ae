#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <optional>

#include "model/digits.h"
#include "model/layout.h"
#include "model/texts.h"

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
        // What the slot shows, in words, as a sighted player sees it: the
        // portrait's name, never its numeral.
        const std::optional<SlotDigit> shown = PictureDigit(n);
        const std::optional<int> digit = shown ? std::optional(shown->digit) : std::nullopt;
        c.Picture(n)->setAccessibleName(
            QString::fromStdString(texts::SlotName(layout::PictureSlot(n), digit)));
        c.Picture(n)->setAccessibleDescription(shown ? texts::kPictureShowsDigit
                                                     : texts::kPictureBlank);
    }
    for (int k = 1; k <= kImageCount; ++k) {
        // The tile's portrait; its digit is read from the legend beneath it.
        c.Image(k)->setAccessibleName(
            QString::fromUtf8(texts::kPortraitNames.at(static_cast<std::size_t>(TileDigit(k)))));
        c.Image(k)->setAccessibleDescription(texts::kTileDoes);
    }
    c.LabelWidget(8)->setAccessibleDescription(texts::kMessageName);
    c.LabelWidget(2)->setAccessibleDescription(texts::kCounterName);
    c.LabelWidget(6)->setAccessibleDescription(texts::kLegendDescription);
}

} // namespace tessimo
