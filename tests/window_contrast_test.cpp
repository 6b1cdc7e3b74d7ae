// Every enabled text of the window, its menu and its help box can be read:
// a contrast of at least 4.5:1 (WCAG 2.1 AA), measured on the X server's own
// pixels under whichever theme the environment chooses (ctest runs it under
// the default theme and under GTK's Adwaita:dark). Each text's background is
// the colour most of its rectangle shows, its ink the colour there that
// stands out most from it; the contrast is theirs, by WCAG's relative
// luminance. Disabled buttons are exempt, but must stay recognisable.
// TESSIMO_SHOT_DIR keeps the screenshots.
#include <QAbstractButton>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "window_fixture.h"

namespace tessimo::testing {
namespace {

constexpr int kPatienceMs = 30000; // for the X server to show what was painted

double Luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double Ratio(QRgb a, QRgb b) {
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)}); // values, not references
    return (light + 0.05) / (dark + 0.05);
}

struct Reading {
    double ratio = 1;
    int inked = 0; // pixels that stand out from the background at all
    QRgb ink = 0, background = 0;
};

Reading Read(const QImage& shot, QRect rect) {
    std::map<QRgb, int> count;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++count[shot.pixel(x, y) | 0xff000000u];
        }
    }
    Reading r;
    r.background = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                       return a.second < b.second;
                   })->first;
    for (const auto& [colour, n] : count) {
        const double ratio = Ratio(colour, r.background);
        r.inked += ratio > 1.5 ? n : 0;
        if (n >= 2 && ratio > r.ratio) { // one stray pixel is no text's colour
            r.ratio = ratio;
            r.ink = colour;
        }
    }
    return r;
}

QString Hex(QRgb c) {
    return QColor(c).name();
}

class Contrast : public WindowTest {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") {
            GTEST_SKIP() << "needs an X server (ctest runs it under xsession.py)";
        }
        if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == "gtk3" &&
            !QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           "/platformthemes/libqgtk3.so")) {
            GTEST_SKIP() << "Qt's GTK theme is not installed (qt6-gtk-platformtheme)";
        }
        window.ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow(); // without a window manager Qt gives itself the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (qEnvironmentVariable("GTK_THEME").endsWith(":dark")) {
            ASSERT_LT(Luminance(window.palette().color(QPalette::Window).rgb()), 0.1)
                << "the dark theme did not take: no GTK theme Adwaita:dark?";
        }
    }

    // What the X server shows of `widget` once it shows what the widget paints.
    QImage OnScreen(QWidget* widget, const char* view) {
        const QImage painted = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage shown;
        const bool same = QTest::qWaitFor(
            [&] {
                const QRect at(widget->mapToGlobal(QPoint(0, 0)), widget->size());
                shown = widget->screen()
                            ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
                return shown == painted;
            },
            kPatienceMs);
        EXPECT_TRUE(same) << view << ": the screen never showed what was painted";
        if (const QString keep = qEnvironmentVariable("TESSIMO_SHOT_DIR"); !keep.isEmpty()) {
            const QString theme = qEnvironmentVariable("GTK_THEME", "default").replace(':', '-');
            shown.save(QDir(keep).filePath(QString("contrast-%1-%2.png").arg(theme, view)));
        }
        return shown;
    }

    // `rect` is in the coordinates of the shot's top-left corner.
    void ExpectReadable(const QImage& shot, QRect rect, const std::string& what) {
        const Reading r = Read(shot, rect);
        EXPECT_GE(r.ratio, 4.5) << what << ": " << Hex(r.ink).toStdString() << " on "
                                << Hex(r.background).toStdString();
        EXPECT_GE(r.inked, 8) << what << ": no text to be seen";
        std::printf("%-34s %5.2f:1  %s on %s\n", what.c_str(), r.ratio, qPrintable(Hex(r.ink)),
                    qPrintable(Hex(r.background)));
    }
    // A button's caption, inside its frame.
    void ExpectButtonReadable(const QImage& shot, QAbstractButton* button, const std::string& what,
                              const QWidget* in) {
        const QRect rect(button->mapTo(in, QPoint(0, 0)), button->size());
        if (button->isEnabled()) {
            ExpectReadable(shot, rect.adjusted(3, 3, -3, -3), what);
            return;
        }
        const Reading r = Read(shot, rect.adjusted(3, 3, -3, -3));
        EXPECT_GE(r.ratio, 1.5) << what << " (disabled) can hardly be seen";
        std::printf("%-34s %5.2f:1  %s on %s (disabled)\n", what.c_str(), r.ratio,
                    qPrintable(Hex(r.ink)), qPrintable(Hex(r.background)));
    }

    // Every label shown with a text, the menu bar's entries and the two
    // buttons; `expected` are the labels that should show a text.
    void ExpectWindowReadable(const char* view, const std::set<int>& expected) {
        const QImage shot = OnScreen(&window, view);
        std::set<int> shown;
        for (const layout::LabelPlace& place : layout::kLabels) {
            QLabel* label = c().LabelWidget(place.number);
            if (label->isVisible() && !label->text().isEmpty()) {
                shown.insert(place.number);
                ExpectReadable(shot, QRect(label->mapTo(&window, QPoint(0, 0)), label->size()),
                               std::string(view) + ": Label" + std::to_string(place.number));
            }
        }
        EXPECT_EQ(shown, expected) << view;
        QMenuBar* bar = window.menuBar();
        for (QAction* entry : {c().spiel, c().hilfe}) {
            ExpectReadable(shot, bar->actionGeometry(entry).translated(bar->pos()),
                           std::string(view) + ": " + entry->text().toStdString());
        }
        ExpectButtonReadable(shot, c().command1, std::string(view) + ": &OK", &window);
        ExpectButtonReadable(shot, c().command2, std::string(view) + ": &Neu", &window);
    }

    void Enter(std::string_view digits) {
        for (char d : digits) {
            c().Image(DigitTile(d - '0'))->click();
        }
    }
};

TEST_F(Contrast, SplashPlayAndTheEndsOfAGameCanBeRead) {
    ExpectWindowReadable("splash", {1, 2, 3, 4, 5, 6, 7});
    NewGame(407);
    Enter("123"); // both buttons enabled
    ExpectWindowReadable("play", {1, 2, 6, 7, 8});
    c().command1->click();
    Enter("407");
    c().command1->click();
    ExpectWindowReadable("won", {1, 2, 3, 6, 7, 8, 15, 16, 17});
    NewGame(407);
    for (int attempt = 1; attempt <= 10; ++attempt) {
        Enter("999");
        c().command1->click();
    }
    ExpectWindowReadable("lost", {1, 2, 3, 6, 7, 8, 18, 19});
}

// "&Spiel" opened by its access key: its entry on the bar and the first item
// shown chosen, in the selection's colours, the other item plain.
TEST_F(Contrast, TheOpenMenuCanBeRead) {
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QMenu* menu = c().spiel->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_EQ(menu->activeAction(), c().neu);
    const QImage bar = OnScreen(window.menuBar(), "menu-bar"); // the menu covers the rest
    ExpectReadable(bar, window.menuBar()->actionGeometry(c().spiel), "&Spiel, open");
    const QImage items = OnScreen(menu, "menu");
    ExpectReadable(items, menu->actionGeometry(c().neu), "N&eu Starten, chosen");
    ExpectReadable(items, menu->actionGeometry(c().ende), "&Beenden");
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(Contrast, TheHelpBoxCanBeRead) {
    bool measured = false;
    QTimer reader; // inside the box's own loop
    reader.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !QTest::qWaitForWindowExposed(box)) {
            return;
        }
        reader.stop();
        const QImage shot = OnScreen(box, "help");
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == box->text()) {
                ExpectReadable(shot, QRect(label->mapTo(box, QPoint(0, 0)), label->size()),
                               "help text");
                measured = true;
            }
        }
        ExpectButtonReadable(shot, box->button(QMessageBox::Ok), "help box: OK", box);
        box->button(QMessageBox::Ok)->click();
    });
    reader.start(0);
    c().hilfe->trigger();
    EXPECT_TRUE(measured) << "no help text found in the box";
}

} // namespace
} // namespace tessimo::testing
