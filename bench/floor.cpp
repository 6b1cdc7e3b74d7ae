// The floor for start-up measurements: a bare Qt Widgets window with as many
// widgets and pixmaps as the game's window, doing nothing else. The game's
// start-up is judged against this program's.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include "window/first_paint_exit.h"

namespace {

constexpr int kPictureBoxes = 33;
constexpr int kTiles = 10;
constexpr int kLabels = 17;

QPixmap Plain(int size, int shade) {
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable({qRgb(shade, 255 - shade, 128)});
    image.fill(0);
    return QPixmap::fromImage(image);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    QMenu* menu = window.menuBar()->addMenu("&Spiel");
    menu->addAction("N&eu Starten");
    menu->addSeparator();
    menu->addAction("&Beenden");
    window.menuBar()->addAction("&Hilfe");

    auto* surface = new QWidget;
    window.setCentralWidget(surface);
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new QLabel(QString("Label %1").arg(i), surface);
        label->setGeometry(4 + (i % 4) * 80, 120 + (i / 4) * 14, 78, 13);
    }
    for (int k = 0; k < kTiles; ++k) {
        auto* tile = new QLabel(surface);
        tile->setPixmap(Plain(30, k * 20));
        tile->setGeometry(4 + 32 * k, 116, 30, 30);
        tile->setEnabled(false);
    }
    for (int i = 0; i < kPictureBoxes; ++i) {
        auto* box = new QLabel(surface);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setPixmap(Plain(100, i * 7));
        box->setGeometry(4 + 108 * (i % 3), 4, 105, 105);
        box->setVisible(i == 0); // like the splash view: one box shown
    }
    for (int b = 0; b < 2; ++b) {
        auto* button = new QPushButton(b == 0 ? "&OK" : "&Neu", surface);
        button->setGeometry(232 + 48 * b, 168, 45, 21);
        button->setEnabled(false);
    }
    surface->setFixedSize(329, 193);
    window.setFixedSize(window.sizeHint());

    tessimo::ExitAfterFirstPaintIfAsked(window);
    window.show();
    return app.exec();
}
