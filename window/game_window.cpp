#include "window/game_window.h"

#include <QMenuBar>
#include <QScreen>

#include "assets/pictures.h"
#include "model/digits.h"
#include "rules/procedures.h"
#include "window/accessibility.h"
#include "window/fonts.h"
#include "window/hidpi.h"
#include "window/layout.h"
#include "window/menus.h"
#include "window/qt_platform.h"
#include "window/sync.h"

namespace tessimo {

GameWindow::GameWindow(const PlatformFactory& makePlatform)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("Form1");
    setWindowIcon(WithDoubledLargest(assets::Icon()));
    platform_ = makePlatform ? makePlatform(*this) : std::make_unique<QtPlatform>(*this);
    BuildMenus(*menuBar(), controls_);
    BuildControls();
    MakeAccessible(controls_);
    Wire();
    Sync();
    // The client area is the surface's fixed size; the menu bar comes on top.
    setFixedSize(sizeHint());
}

GameWindow::~GameWindow() = default;

void GameWindow::BuildControls() {
    auto* surface = new Surface(this);
    surface->setObjectName("Form1Client");
    setCentralWidget(surface);
    controls_.surface = surface;

    // Labels and tiles first: what is made later lies above.
    for (const auto& place : layout::kLabels) {
        auto* label = new QLabel(surface);
        label->setObjectName(QString("Label%1").arg(place.number));
        label->setFont(FontOf(place.font));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(layout::Px(place.rect));
        controls_.labels.at(static_cast<std::size_t>(place.number)) = label;
    }
    for (int n : {4, 5}) { // the credits wrap at spaces onto two lines
        controls_.LabelWidget(n)->setWordWrap(true);
    }
    QLabel* counter = controls_.LabelWidget(2);
    QPalette grey = counter->palette();
    grey.setColor(QPalette::Window, QColor::fromRgb(layout::kCounterBackground));
    counter->setPalette(grey);
    counter->setAutoFillBackground(true);

    for (int k = 1; k <= kImageCount; ++k) {
        auto* tile = new TileWidget(assets::Tile(TileDigit(k)), surface);
        tile->setObjectName(QString("Image%1").arg(k));
        tile->setGeometry(layout::Px(layout::TilePlace(k)));
        controls_.images.at(static_cast<std::size_t>(k - 1)) = tile;
    }
    for (int n = 1; n <= kPictureCount; ++n) {
        const auto digit = PictureDigit(n);
        auto* box =
            new PictureBoxWidget(digit ? assets::Portrait(digit->digit) : QImage(), surface);
        box->setObjectName(QString("Picture%1").arg(n));
        box->setGeometry(layout::Px(layout::PicturePlace(n)));
        controls_.pictures.at(static_cast<std::size_t>(n - 1)) = box;
    }
    const Form start;
    for (auto [button, place, name, model] :
         {std::tuple{&controls_.command1, layout::kCommand1, "Command1", &start.Command1},
          std::tuple{&controls_.command2, layout::kCommand2, "Command2", &start.Command2}}) {
        *button = new QPushButton(QString::fromStdString(model->Caption), surface);
        (*button)->setObjectName(name);
        (*button)->setFont(LargeFont());
        (*button)->setAutoDefault(false);
        (*button)->setDefault(false);
        (*button)->setGeometry(layout::Px(place));
    }

    // Tab: Command1, Picture1 .. Picture33, Command2; Qt skips hidden and disabled ones.
    QWidget* previous = controls_.command1;
    for (int n = 1; n <= kPictureCount; ++n) {
        setTabOrder(previous, controls_.Picture(n));
        previous = controls_.Picture(n);
    }
    setTabOrder(previous, controls_.command2);
}

void GameWindow::Wire() {
    for (int k = 1; k <= kImageCount; ++k) {
        connect(controls_.Image(k), &QAbstractButton::clicked, this,
                [this, k] { Click([&] { Image_Click(form_, k); }); });
    }
    connect(controls_.command1, &QPushButton::clicked, this,
            [this] { Click([&] { Command1_Click(form_); }); });
    connect(controls_.command2, &QPushButton::clicked, this,
            [this] { Click([&] { Command2_Click(form_); }); });
    connect(controls_.neu, &QAction::triggered, this,
            [this] { Click([&] { Neu_Click(form_, *platform_); }); });
    connect(controls_.ende, &QAction::triggered, this,
            [this] { Click([&] { Ende_Click(*platform_); }); });
    connect(controls_.hilfe, &QAction::triggered, this,
            [this] { Click([&] { Hilfe_Click(*platform_); }); });
}

void GameWindow::Sync() {
    Show(form_, *this, controls_);
}

Form GameWindow::ScreenState() const {
    return Read(*this, controls_);
}

void GameWindow::ShowCentred() {
    winId(); // the platform window first, so that its frame is known where it can be
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    show();
}

} // namespace tessimo
