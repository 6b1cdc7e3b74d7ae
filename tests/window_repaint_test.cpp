// One repaint per click: a tile clicked or its digit typed brings the window to
// the Form in one paint and one flush to the screen (one update request of the
// window), and the tile itself, which looks the same pressed, is not repainted.
#include <QSet>

#include "window_fixture.h"

namespace tessimo::testing {
namespace {

// Counts what Qt does for the window: its update requests (each a paint of
// what is dirty and a flush of it to the screen) and the widgets painted.
class Repaints final : public QObject {
  public:
    explicit Repaints(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~Repaints() override { qApp->removeEventFilter(this); }

    int updates = 0;
    QSet<QString> painted;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::UpdateRequest && widget != nullptr &&
            widget->window() == &window_) {
            ++updates; // the window's, or a widget's own where it repaints at once
        } else if (event->type() == QEvent::Paint) {
            painted.insert(object->objectName());
        }
        return false;
    }

  private:
    QWidget& window_;
};

class WindowRepaint : public WindowTest {
  protected:
    // Delivers what Qt has posted, the update request among it.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(WindowRepaint, ATileClickOrDigitPaintsOnce) {
    NewGame(407);
    Settle();
    struct Step {
        const char* name;
        bool typed;
        int digit;
        const char* shown; // the box that comes up in the slot
    };
    const Step steps[] = {
        {"4 clicked into slot 1", false, 4, "Picture10"},
        {"0 typed into slot 2", true, 0, "Picture29"},
        {"7 clicked into slot 3", false, 7, "Picture21"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Repaints repaints(window);
        QWidget* tile = c().Image(DigitTile(step.digit));
        if (step.typed) {
            QTest::keyClick(&window, static_cast<char>('0' + step.digit));
        } else {
            Click(tile);
        }
        Settle();
        EXPECT_EQ(repaints.updates, 1);
        EXPECT_TRUE(repaints.painted.contains(step.shown));
        EXPECT_FALSE(repaints.painted.contains(tile->objectName())) << "the tile repainted";
    }
    ExpectScreenIsModel();
}

// The pointer moving over the tiles, onto one and off it again, paints nothing:
// a tile looks the same under the pointer.
TEST_F(WindowRepaint, ThePointerOverTheTilesPaintsNothing) {
    NewGame(407);
    QTest::mouseMove(c().command2, c().command2->rect().center());
    Settle();
    Repaints repaints(window);
    for (int digit : {1, 2, 3}) {
        QWidget* tile = c().Image(DigitTile(digit));
        QTest::mouseMove(tile, tile->rect().center());
        Settle();
    }
    QTest::mouseMove(c().LabelWidget(6), c().LabelWidget(6)->rect().center()); // the legend
    Settle();
    EXPECT_EQ(repaints.updates, 0);
    EXPECT_TRUE(repaints.painted.isEmpty()) << repaints.painted.values().join(' ').toStdString();
}

// A click that changes nothing on the window paints nothing: after a win no
// slot is open, and "&Neu", which the first tile enabled, stays enabled.
TEST_F(WindowRepaint, AClickThatChangesNothingPaintsNothing) {
    NewGame(407);
    Play("4 0 7 O 1");
    Settle();
    Repaints repaints(window);
    Click(c().Image(DigitTile(2)));
    Settle();
    EXPECT_EQ(repaints.updates, 0);
    EXPECT_TRUE(repaints.painted.isEmpty()) << repaints.painted.values().join(' ').toStdString();
}

} // namespace
} // namespace tessimo::testing
