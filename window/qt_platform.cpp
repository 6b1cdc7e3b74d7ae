#include "window/qt_platform.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>

namespace tessimo {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A message box that stays inside the available screen: where the screen is
// too small for the whole text, the box takes the screen's size and its text
// scrolls, so that OK can always be reached.
class ScreenBoundBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sized to its text, placed over the window
        const QWidget* window = parentWidget();
        // The box's frame is not known before it maps; the window's stands for it.
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        const QSize room = screen()->availableGeometry().size() - frame;
        if (width() <= room.width() && height() <= room.height()) {
            return;
        }
        ScrollText();
        setFixedSize(room);
        adjustPosition(parentWidget());
    }

    bool event(QEvent* event) override {
        if (scrolls_ && event->type() == QEvent::LayoutRequest) {
            return QDialog::event(event); // keeps the screen's size, not one for the whole text
        }
        return QMessageBox::event(event);
    }

  private:
    void ScrollText() {
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->text() == text()) {
                auto* scroll = new QScrollArea(this);
                scroll->setFrameShape(QFrame::NoFrame);
                scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                scroll->setWidgetResizable(true);
                delete layout()->replaceWidget(label, scroll);
                label->setContentsMargins(0, 0, label->fontMetrics().averageCharWidth(), 0);
                scroll->setWidget(label);
                scrolls_ = true;
                return;
            }
        }
    }

    bool scrolls_ = false;
};

} // namespace

void QtPlatform::MsgBox(std::string_view text, std::string_view title) {
    ScreenBoundBox box(QMessageBox::NoIcon, Text(title), Text(text), QMessageBox::Ok, &window_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // The style gives every new OK button a new copy of its icon, and the pixmap
    // cache keeps each copy's rendering: one icon for the whole run keeps one.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (okIcon_.isNull()) {
        okIcon_ = ok->icon();
    } else {
        ok->setIcon(okIcon_);
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Without a window manager the keyboard focus would stay with the root
    // window once the box is gone; the game takes it back.
    window_.activateWindow();
}

void QtPlatform::Unload() {
    window_.close();
}

} // namespace tessimo
