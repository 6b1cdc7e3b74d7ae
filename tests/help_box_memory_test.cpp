// The help box, opened and closed a few hundred times on a real X server,
// leaves the heap as it found it: nothing of one box outlives it. Heap in use
// comes from the allocator (glibc's, or the sanitizer's where it replaces it).
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <malloc.h>

#include "screen.h"
#include "scripted_platform.h"
#include "window/game_window.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace tessimo::testing {
namespace {

std::size_t HeapInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

constexpr std::size_t kBoxes = 300;

TEST(HelpBoxMemory, OpeningAndClosingItKeepsNoHeap) {
    GameWindow window([](QWidget& w) { return std::make_unique<ScriptedPlatform>(w); });
    window.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAction* hilfe = FindControls(window).hilfe;
    std::size_t shown = 0;
    QTimer closer; // inside the box's own loop: draw it whole, as a player sees it, then OK
    closer.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        box->grab(); // paints the box and its OK button as the screen would
        ++shown;
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(0);
    const auto cycles = [&](std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            hilfe->trigger(); // "&Hilfe" on the menu bar
        }
    };
    cycles(30); // caches that fill once: fonts, style, the first box's layout
    const std::size_t before = HeapInUse();
    cycles(kBoxes);
    const std::size_t after = HeapInUse();
    EXPECT_EQ(shown, 30 + kBoxes);
    // Between the 2 KB a box keeps when its OK icon's rendering stays in the
    // pixmap cache and the under 200 bytes of Xlib's and Qt's bookkeeping of
    // the box's X requests.
    EXPECT_LT(after, before + kBoxes * 512) << "heap in use grew from " << before << " to " << after
                                            << " bytes over " << kBoxes << " help boxes";
}

} // namespace
} // namespace tessimo::testing
