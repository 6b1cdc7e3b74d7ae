#include "window/game_window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "assets/pictures.h"
#include "model/digits.h"
#include "model/speech.h"
#include "model/texts.h"
#include "rules/procedures.h"
#include "window/accessibility.h"
#include "window/button_keys.h"
#include "window/close_request.h"
#include "window/command_keys.h"
#include "window/digit_keys.h"
#include "window/fonts.h"
#include "window/letter_keys.h"
#include "window/qt_platform.h"
#include "window/readable_colours.h"
#include "window/sync.h"
#include "window/window_frame.h"

namespace tessimo {

GameWindow::GameWindow(const PlatformFactory& makePlatform)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("Form1");
    setFont(LargeFont()); // the menu bar's too: the start-up loads no third font
    setWindowIcon(assets::Icon());
    platform_ = makePlatform ? makePlatform(*this) : std::make_unique<QtPlatform>(*this);
    BuildMenus();
    KeepTextsReadable(*this);
    KeepTextsReadable(*controls_.spiel->menu()); // a window of its own
    BuildControls();
    MakeAccessible(controls_);
    announcer_.emplace(*controls_.surface);
    Wire();
    Sync();
    // The client area is the surface's fixed size; the menu bar comes on top.
    setFixedSize(sizeHint());
}

GameWindow::~GameWindow() = default;

// "&Spiel" with "N&eu Starten", a separator and "&Beenden"; "&Hilfe" on the
// bar itself, chosen with one click. No shortcut keys; captions come from Sync.
void GameWindow::BuildMenus() {
    QMenuBar& bar = *menuBar();
    QMenu* spiel = bar.addMenu(QString());
    spiel->setFont(LargeFont()); // a window of its own: it takes no font from the bar
    KeepOpenOnLateAlt(*spiel);
    controls_.spiel = spiel->menuAction();
    controls_.neu = spiel->addAction(QString());
    controls_.line1 = spiel->addSeparator();
    controls_.ende = spiel->addAction(QString());
    controls_.hilfe = bar.addAction(QString());
    controls_.spiel->setObjectName("Spiel");
    controls_.neu->setObjectName("Neu");
    controls_.line1->setObjectName("Line1");
    controls_.ende->setObjectName("Ende");
    controls_.hilfe->setObjectName("Hilfe");
    spiel->installEventFilter(this);
}

void GameWindow::BuildControls() {
    auto* surface = new Surface(this);
    surface->setObjectName("Form1Client");
    setCentralWidget(surface);
    controls_.surface = surface;

    // Labels and tiles first: what is made later lies above.
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const layout::LabelPlace& place = layout::kLabels[i];
        auto* label = new QLabel(surface);
        label->setObjectName(QString("Label%1").arg(place.number));
        label->setFont(FontOf(place.font));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(place.wraps);
        label->setGeometry(ToQRect(place.rect));
        controls_.labels.at(i) = label;
    }
    QLabel* counter = controls_.LabelWidget(2);
    QPalette grey = counter->palette();
    grey.setColor(QPalette::Window, QColor::fromRgb(layout::kCounterBackground));
    grey.setColor(QPalette::WindowText, QColor::fromRgb(layout::kCounterText));
    counter->setPalette(grey);
    counter->setAutoFillBackground(true);

    for (int k = 1; k <= kImageCount; ++k) {
        auto* tile = new TileWidget(TileDigit(k), surface);
        tile->setObjectName(QString("Image%1").arg(k));
        tile->setGeometry(ToQRect(layout::TilePlace(k)));
        controls_.images.at(static_cast<std::size_t>(k - 1)) = tile;
    }
    for (int n = 1; n <= kPictureCount; ++n) {
        const auto digit = PictureDigit(n);
        auto* box =
            new PictureBoxWidget(digit ? std::optional<int>(digit->digit) : std::nullopt, surface);
        box->setObjectName(QString("Picture%1").arg(n));
        box->setGeometry(ToQRect(layout::PicturePlace(n)));
        controls_.pictures.at(static_cast<std::size_t>(n - 1)) = box;
    }
    for (auto [button, place, name] :
         {std::tuple{&controls_.command1, layout::kCommand1Place, "Command1"},
          std::tuple{&controls_.command2, layout::kCommand2Place, "Command2"}}) {
        *button = new QPushButton(surface);
        (*button)->setObjectName(name);
        (*button)->setFont(LargeFont());
        (*button)->setAutoDefault(false);
        (*button)->setDefault(false);
        (*button)->setGeometry(ToQRect(place));
        PressByKeysAtOnce(**button);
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
        connect(controls_.Image(k), &QAbstractButton::clicked, this, [this, k] { TileClick(k); });
    }
    connect(controls_.command1, &QPushButton::clicked, this,
            [this] { Click([&] { Command1_Click(form_); }); });
    connect(controls_.command2, &QPushButton::clicked, this,
            [this] { Click([&] { Command2_Click(form_); }); });
    connect(controls_.neu, &QAction::triggered, this,
            [this] { Click([&] { Neu_Click(form_, *platform_); }); });
    connect(controls_.ende, &QAction::triggered, this,
            [this] { Click([&] { Ende_Click(*platform_); }); });
    // The menu is named as it opens, before a screen reader reads its entry.
    connect(controls_.spiel->menu(), &QMenu::aboutToShow, this, [this] {
        announcer_->Say(texts::MenuOpened(texts::PlainCaption(form_.Spiel.Caption)));
    });
    connect(controls_.hilfe, &QAction::triggered, this,
            [this] { Click([&] { Hilfe_Click(*platform_); }); });
}

void GameWindow::TileClick(int tile) {
    Click([&] { Image_Click(form_, tile); });
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (const auto item = CommandOfKey(*event)) {
        ChooseByKey(*item);
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        if (const std::optional<char> letter = PlaceLetter(*event);
            letter && PressAccessKeyAt(*event, *letter)) {
            return;
        }
    }
    const std::optional<int> tile = TypedTile(*event);
    if (!tile) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // An open menu hands the keys it does not take to the menu bar, and so to
    // this window: they stay the menu's. (The help box blocks the window's
    // keys.) A disabled or hidden tile delivers no click, typed or clicked.
    if (QApplication::activePopupWidget() == nullptr && form_.Image(*tile).Enabled &&
        form_.Image(*tile).Visible) {
        TileClick(*tile);
    }
}

bool GameWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // Qt drops the close box's request while a modal box blocks the window.
    if (QApplication::activeModalWidget() != nullptr &&
        IsCloseRequest(eventType, message, winId())) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (const auto item = CommandOfKey(key)) {
        ChooseByKey(*item);
        return true;
    }
    if (const std::optional<char> letter = PlaceLetter(key)) {
        QKeyEvent latin = AsPlaceLetter(key, *letter);
        QCoreApplication::sendEvent(watched, &latin); // the menu as on a US keyboard
        return true;
    }
    return false;
}

// F1, Ctrl+N, Ctrl+Q: the menu item's own action, where its menu offers it
// now; an open menu closes first, as when its item is chosen.
void GameWindow::ChooseByKey(MenuItem Form::*item) {
    const MenuItem& chosen = form_.*item;
    const bool inSpiel = item != &Form::Hilfe;
    if (!chosen.Enabled || !chosen.Visible ||
        (inSpiel && (!form_.Spiel.Enabled || !form_.Spiel.Visible))) {
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    for (auto [member, action] : kMenuActions) {
        if (member == item) {
            (controls_.*action)->trigger();
        }
    }
}

// Alt and the letter of a key's place (letter_keys.h): what Qt's access key
// of that letter does, found by the captions and states of the Form.
bool GameWindow::PressAccessKeyAt(const QKeyEvent& key, char letter) {
    const QKeySequence keys(Qt::AltModifier | Qt::Key(Qt::Key_A + (letter - 'a')));
    const auto holds = [&](const std::string& caption) {
        return QKeySequence::mnemonic(QString::fromStdString(caption)) == keys;
    };
    for (auto [button, widget] : {std::pair{&Form::Command1, controls_.command1},
                                  std::pair{&Form::Command2, controls_.command2}}) {
        const CommandButton& b = form_.*button;
        if (holds(b.Caption)) {
            if (b.Enabled && b.Visible) {
                PressByAccessKey(*widget);
            }
            return true;
        }
    }
    for (const MenuItem* entry : {&form_.Spiel, &form_.Hilfe}) {
        if (holds(entry->Caption)) {
            if (entry->Enabled && entry->Visible) {
                QKeyEvent latin = AsPlaceLetter(key, letter); // the menu bar's own access keys
                QCoreApplication::sendEvent(menuBar(), &latin);
            }
            return true;
        }
    }
    return false;
}

void GameWindow::Sync() {
    const QWidget* focused = focusWidget();
    Show(form_, *this, controls_);
    if (shown_) {
        // A focus moved onto the box the sentence names has said it already.
        const std::string said = Announcement(*shown_, form_);
        const QWidget* now = focusWidget();
        if (!said.empty() && !(now != focused && now != nullptr &&
                               now->accessibleName() == QString::fromStdString(said))) {
            announcer_->Say(said);
        }
    }
    shown_ = form_;
}

void GameWindow::ShowCentred() {
    winId(); // the platform window first: its screen, and a window manager to ask about its frame
    const QMargins frame = FrameToCome(*this).value_or(QMargins());
    const QRect available = screen()->availableGeometry();
    QRect framed = geometry().marginsAdded(frame);
    framed.moveCenter(available.center());
    // Where the screen is smaller than the window, its top-left corner stays on it.
    const QPoint corner(std::max(framed.left(), available.left()),
                        std::max(framed.top(), available.top()));
    // move() places Qt's idea of the frame, which may not know the frame yet.
    move(corner + QPoint(frame.left(), frame.top()) - (geometry().topLeft() - pos()));
    show();
}

} // namespace tessimo
