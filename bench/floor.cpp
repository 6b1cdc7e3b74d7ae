// The floor for start-up measurements: what one would write instead with the
// same toolkit. A bare Qt Widgets window with a menu bar and as many stock
// widgets as the game's, with text of about the same length in the toolkit's
// default font; no pictures, no fonts of its own, nothing of the game's. The
// game's start-up is judged against this program's (bench/startup.py,
// bench/instructions.py).
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr int kBoxes = 33; // one shown, as the game shows one picture at start
constexpr int kTiles = 10;
const QString kRow = "    1        2         3        4         5         6        7         8"
                     "         9         0";

struct Text {
    QRect place;
    const char* text;
    bool shown = true;
    bool wraps = false;
};
// Fifteen labels, eight of them shown, as the game has at start.
const Text kTexts[] = {
    {{116, 12, 209, 21}, "Ein Fenster mit Text"},
    {{116, 36, 209, 29}, "Franz jagt im komplett verwahrlosten Taxi quer durch Bayern", true, true},
    {{116, 72, 209, 29},
     "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich",
     true,
     true},
    {{4, 148, 321, 13}, nullptr}, // the row of numerals, kRow
    {{4, 172, 61, 17}, "Status :"},
    {{68, 172, 73, 17}, ""},
    {{148, 172, 57, 17}, "Zähler :"},
    {{208, 172, 17, 17}, "1"},
    {{116, 56, 49, 21}, "Es sind", false},
    {{164, 56, 17, 21}, "0", false},
    {{180, 56, 133, 21}, "Dinge im Fenster.", false},
    {{116, 56, 81, 21}, "Die Zahl ist :", false},
    {{200, 56, 25, 21}, "", false},
    {{}, "Text", false},
    {{}, "Text", false},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Ein Fenster");
    QMenu* menu = window.menuBar()->addMenu("&Datei");
    menu->addAction("&Neu");
    menu->addSeparator();
    menu->addAction("&Beenden");
    window.menuBar()->addAction("&Hilfe");

    auto* surface = new QWidget;
    window.setCentralWidget(surface);
    for (const Text& t : kTexts) {
        auto* label = new QLabel(t.text ? QString(t.text) : kRow, surface);
        label->setWordWrap(t.wraps);
        label->setGeometry(t.place);
        label->setVisible(t.shown);
    }
    for (int k = 0; k < kTiles; ++k) {
        auto* tile = new QLabel(surface);
        tile->setGeometry(4 + 32 * k, 116, 30, 30);
        tile->setEnabled(false);
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new QFrame(surface);
        box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        box->setAutoFillBackground(true);
        box->setGeometry(4 + 108 * (i % 3), 4, 105, 105);
        box->setVisible(i == 0);
    }
    for (int b = 0; b < 2; ++b) {
        auto* button = new QPushButton(b == 0 ? "&OK" : "&Neu", surface);
        button->setGeometry(232 + 48 * b, 168, 45, 21);
        button->setEnabled(false);
    }
    surface->setFixedSize(329, 193);
    window.setFixedSize(window.sizeHint());

    window.show();
    return app.exec();
}
