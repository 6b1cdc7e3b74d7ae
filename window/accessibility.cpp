#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

#include "model/speech.h"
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

// The announcer's two widgets, known to the factory by their own classes.
class StatusLine final : public QWidget {
  public:
    using QWidget::QWidget;
};
class Notification final : public QWidget {
  public:
    using QWidget::QWidget;
};

class LateAltFilter final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        // The window system's own key events are spontaneous; the bridge's are posted copies.
        return event->type() == QEvent::KeyPress && !event->spontaneous() &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<StatusLine*>(object)) {
        return new QAccessibleWidget(line, QAccessible::StatusBar);
    }
    if (auto* note = dynamic_cast<Notification*>(object)) {
        return new QAccessibleWidget(note, QAccessible::Notification);
    }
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

    for (int k = 1; k <= kImageCount; ++k) {
        // The tile's portrait, and the digit it enters: the numeral under it.
        c.Image(k)->setAccessibleName(QString::fromStdString(TileName(k)));
        c.Image(k)->setAccessibleDescription(QString::fromStdString(TileDescription(k)));
    }
    c.LabelWidget(8)->setAccessibleDescription(texts::kMessageName);
    c.LabelWidget(2)->setAccessibleDescription(texts::kCounterName);
    c.LabelWidget(6)->setAccessibleDescription(texts::kLegendDescription);
}

void KeepOpenOnLateAlt(QMenu& menu) {
    menu.installEventFilter(new LateAltFilter(&menu));
}

Announcer::Announcer(QWidget& surface) {
    auto* line = new StatusLine(&surface);
    line->setObjectName("Announcements");
    line->setGeometry(0, 0, 0, 0);
    for (QWidget*& note : notes_) {
        note = new Notification(line);
        note->setGeometry(0, 0, 0, 0);
    }
}

// The notification shows from the start, of no size; each sentence tells
// that it shows again.
void Announcer::Say(const std::string& sentence) {
    QWidget* note = notes_[next_];
    next_ = (next_ + 1) % notes_.size();
    note->setAccessibleName(QString::fromStdString(sentence));
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tessimo
