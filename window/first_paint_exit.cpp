#include "window/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace tessimo {

namespace {

// Watches the window and its children for the first paint: a window whose
// children cover it may not get one itself. The quit is queued, so it runs
// after the whole paint has been drawn and flushed to the screen.
class FirstPaintExit final : public QObject {
  public:
    explicit FirstPaintExit(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    bool seen_ = false;
};

} // namespace

void ExitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariable("TESSIMO_EXIT_AFTER_FIRST_PAINT") != QLatin1String("1")) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstPaintExit(window));
}

} // namespace tessimo
