#include "window/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

bool Asked(const char* variable) {
    return qEnvironmentVariable(variable) == QLatin1String("1");
}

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
                QCoreApplication::instance(), [] { tessimo_first_paint_done(); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    bool seen_ = false;
};

} // namespace

extern "C" [[gnu::noinline]] void tessimo_first_paint_done() {
    if (Asked("TESSIMO_REPORT_FIRST_PAINT")) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Small blocks from every arena plus the large ones mapped on their own.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr, "first-paint %lld %zu\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                     heap.uordblks + heap.hblkhd);
    }
    QCoreApplication::exit(0);
}

namespace tessimo {

void ExitAfterFirstPaintIfAsked(QWidget& window) {
    if (!Asked("TESSIMO_EXIT_AFTER_FIRST_PAINT")) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstPaintExit(window));
}

} // namespace tessimo
