#include "soak_inputs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <functional>

#include "model/digits.h"
#include "rules/procedures.h"
#include "screen.h"

namespace tessimo {

namespace {

int Uniform(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

template <class T, std::size_t N> const T& OneOf(const std::array<T, N>& items, std::mt19937& rng) {
    return items[static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(N) - 1))];
}

std::string Name(const QObject* o) {
    return o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName().toStdString();
}

// Where keys go: an open menu first, then the focus, then the window.
QWidget* KeyTarget(QWidget& window) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* focus = window.focusWidget())
        return focus;
    return &window;
}

std::string ClickAt(QWidget& window, QPoint p) {
    QWidget* target = window.childAt(p);
    if (!target)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window, p));
    return "click " + std::to_string(p.x()) + "," + std::to_string(p.y()) + " on " + Name(target);
}

std::string ClickWidget(QWidget& window, QWidget& widget) {
    return ClickAt(window, widget.mapTo(&window, widget.rect().center()));
}

std::string Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods, const char* name) {
    QWidget* target = KeyTarget(window);
    QTest::keyClick(target, key, mods);
    return std::string("key ") + name + " to " + Name(target);
}

// The tile of the hidden number's next digit, if a game is on: so that
// games are won too, not only lost.
std::string Aim(GameWindow& window, std::mt19937& rng) {
    const Form& form = window.Model();
    int slot = 1;
    while (slot <= kSlotCount && !form.Picture(BlankBox(slot)).Visible)
        ++slot;
    const std::string& hidden = form.Label12.Caption;
    const bool known = hidden.size() == 3 && slot <= kSlotCount;
    const int digit = known ? hidden[static_cast<std::size_t>(slot - 1)] - '0' : Uniform(rng, 0, 9);
    return "aim " + ClickWidget(window, *testing::FindControls(window).Image(DigitTile(digit)));
}

// What the rules make of the input just given, where that is known before it
// is given.
std::optional<Form> rulesSay;

// Alt+O or Alt+N and at once, with no time between them, a click on a tile:
// the button's procedure runs first, then the tile's, as the rules alone do.
std::string AccessKeyThenClick(GameWindow& w, std::mt19937& rng) {
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeWindow() != &w)
        return "(no access key: a menu is open or the window is not active)";
    const Controls c = testing::FindControls(w);
    const bool ok = Uniform(rng, 0, 1) == 0;
    const int k = Uniform(rng, 1, kImageCount);
    Form rules = w.Model();
    if (ok && rules.Command1.Enabled)
        Command1_Click(rules);
    else if (!ok && rules.Command2.Enabled)
        Command2_Click(rules);
    if (rules.Image(k).Visible && rules.Image(k).Enabled)
        Image_Click(rules, k);
    const std::string key =
        Key(w, ok ? Qt::Key_O : Qt::Key_N, Qt::AltModifier, ok ? "Alt+O" : "Alt+N");
    const std::string click = ClickWidget(w, *c.Image(k));
    rulesSay = rules;
    return key + ", at once " + click;
}

struct Kind {
    int weight;
    std::function<std::string(GameWindow&, std::mt19937&)> run;
};

const std::array<Kind, 9> kKinds{{
    {40,
     [](GameWindow& w, std::mt19937& rng) { // anywhere: controls, labels, boxes, surface, menu bar
         return ClickAt(w, {Uniform(rng, 0, w.width() - 1), Uniform(rng, 0, w.height() - 1)});
     }},
    {10, Aim},
    {8, AccessKeyThenClick},
    {8,
     [](GameWindow& w, std::mt19937& rng) {
         return ClickWidget(w, *testing::FindControls(w).Image(Uniform(rng, 1, kImageCount)));
     }},
    {10,
     [](GameWindow& w, std::mt19937& rng) {
         const Controls c = testing::FindControls(w);
         return ClickWidget(w, Uniform(rng, 0, 1) ? *c.command1 : *c.command2);
     }},
    {12,
     [](GameWindow& w, std::mt19937& rng) { // access keys; E and B choose in an open "&Spiel"
         static constexpr std::array<std::pair<Qt::Key, const char*>, 7> keys{
             {{Qt::Key_O, "Alt+O"},
              {Qt::Key_N, "Alt+N"},
              {Qt::Key_S, "Alt+S"},
              {Qt::Key_H, "Alt+H"},
              {Qt::Key_E, "E"},
              {Qt::Key_B, "B"},
              {Qt::Key_Escape, "Escape"}}};
         const auto& [key, name] = OneOf(keys, rng);
         const bool alt = name[0] == 'A';
         if (key == Qt::Key_B && Uniform(rng, 0, 19) != 0)
             return std::string("(no B this time)");
         return Key(w, key, alt ? Qt::AltModifier : Qt::NoModifier, name);
     }},
    {12,
     [](GameWindow& w, std::mt19937& rng) { // focus and pressing the focused control
         static constexpr std::array<std::pair<Qt::Key, const char*>, 5> keys{
             {{Qt::Key_Tab, "Tab"},
              {Qt::Key_Backtab, "Shift+Tab"},
              {Qt::Key_Space, "Space"},
              {Qt::Key_Return, "Enter"},
              {Qt::Key_Enter, "keypad Enter"}}};
         const auto& [key, name] = OneOf(keys, rng);
         return Key(w, key, Qt::NoModifier, name);
     }},
    {2,
     [](GameWindow& w, std::mt19937& rng) { // menu commands as the menus trigger them
         const Controls c = testing::FindControls(w);
         QAction* a = OneOf(std::array{c.neu, c.hilfe, c.spiel}, rng);
         a->trigger();
         return "trigger " + Name(a);
     }},
    {1,
     [](GameWindow& w, std::mt19937& rng) { // now and then the window goes away
         if (Uniform(rng, 0, 9) != 0) {
             testing::FindControls(w).neu->trigger();
             return std::string("trigger Neu");
         }
         testing::FindControls(w).ende->trigger();
         return std::string("trigger Ende");
     }},
}};

// One input of a kind drawn by the kinds' weights.
std::string AnyInput(GameWindow& window, std::mt19937& rng) {
    int total = 0;
    for (const Kind& k : kKinds)
        total += k.weight;
    int pick = Uniform(rng, 0, total - 1);
    for (const Kind& k : kKinds) {
        if (pick < k.weight)
            return k.run(window, rng);
        pick -= k.weight;
    }
    return {};
}

} // namespace

std::string RandomInput(GameWindow& window, std::mt19937& rng, std::optional<Form>& expected) {
    rulesSay.reset();
    const std::string input = AnyInput(window, rng);
    expected = std::move(rulesSay);
    return input;
}

void CloseModal(QWidget& box, std::mt19937& rng) {
    QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
    switch (Uniform(rng, 0, 4)) {
    case 0:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case 1:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    case 2:
        QTest::keyClick(focus, Qt::Key_Space);
        break;
    case 3:
        if (auto* ok = box.findChild<QAbstractButton*>()) {
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        }
        [[fallthrough]];
    default:
        box.close();
        break;
    }
}

} // namespace tessimo
