// Form1 as a screen reader sees it, through QAccessible on the offscreen
// platform: the caption, the message line, the attempt counter, the notices
// and the buttons with their state can be read; slots and tiles are named by
// their portraits, never by a numeral, and a tile's description gives the
// digit it enters; and the hidden number is nowhere to be read until the loss
// notice shows it.
#include <QAccessible>
#include <QRegularExpression>
#include <set>

#include "literal_qt.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

constexpr QAccessible::Text kTexts[] = {QAccessible::Name, QAccessible::Description,
                                        QAccessible::Value, QAccessible::Help};

class WindowAccessibility : public WindowTest {
  protected:
    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }
    static QString Portrait(int digit) {
        return literal::QText(literal::kPortraitNames.at(static_cast<std::size_t>(digit)));
    }
    // The names of the picture boxes shown, slot 1 first.
    QStringList ShownInSlots() const {
        QStringList shown;
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            for (PictureBoxWidget* box : c().pictures) {
                if (box->isVisible() &&
                    box->geometry() == c().Picture(BlankBox(slot))->geometry()) {
                    shown << Name(box);
                }
            }
        }
        return shown;
    }

    // Every accessible object under the window, the window first.
    std::vector<QAccessibleInterface*> Tree() {
        std::vector<QAccessibleInterface*> all{Of(&window)};
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (int k = 0; k < all[i]->childCount(); ++k) {
                all.push_back(all[i]->child(k));
            }
        }
        return all;
    }

    // All of Form1's widgets a screen reader may meet.
    std::vector<QWidget*> Widgets() const {
        std::vector<QWidget*> all(c().pictures.begin(), c().pictures.end());
        all.insert(all.end(), c().images.begin(), c().images.end());
        for (QLabel* label : c().labels) {
            if (label != nullptr) {
                all.push_back(label);
            }
        }
        all.push_back(c().command1);
        all.push_back(c().command2);
        return all;
    }

    // The tree holds every control, each reports the state it is shown in,
    // and no text of any object contains `secret`.
    void ExpectTreeShowsTheScreen(const QString& secret) {
        std::set<QObject*> reached;
        for (QAccessibleInterface* node : Tree()) {
            reached.insert(node->object());
            for (QAccessible::Text kind : kTexts) {
                EXPECT_FALSE(node->text(kind).contains(secret))
                    << node->object()->objectName().toStdString() << " reads \""
                    << node->text(kind).toStdString() << "\"";
            }
        }
        for (QWidget* widget : Widgets()) {
            const std::string name = widget->objectName().toStdString();
            EXPECT_TRUE(reached.count(widget)) << name << " is not in the tree";
            const QAccessible::State state = Of(widget)->state();
            EXPECT_EQ(bool(state.invisible), !widget->isVisible()) << name;
            EXPECT_EQ(bool(state.disabled), !widget->isEnabled()) << name;
            if (!widget->isVisible() && qobject_cast<QLabel*>(widget) != nullptr) {
                EXPECT_EQ(Name(widget), "") << name << " is hidden but reads out";
            }
        }
    }
};

TEST_F(WindowAccessibility, CaptionMessageCounterNoticesAndButtonsCanBeRead) {
    EXPECT_EQ(Name(&window), literal::QText(literal::kTitle));
    EXPECT_EQ(Of(&window)->role(), QAccessible::Window);
    EXPECT_EQ(Name(c().LabelWidget(3)), literal::QText(literal::kTitle));
    EXPECT_EQ(Of(c().LabelWidget(8))->role(), QAccessible::StaticText);
    EXPECT_EQ(Of(c().LabelWidget(8))->text(QAccessible::Description), "Meldung");
    EXPECT_EQ(Of(c().LabelWidget(2))->text(QAccessible::Description), "Versuch");
    for (QPushButton* button : {c().command1, c().command2}) {
        EXPECT_EQ(Of(button)->role(), QAccessible::Button);
        EXPECT_TRUE(Of(button)->state().disabled);
    }
    // The access key's "&" is not read out.
    EXPECT_EQ(Name(c().command1), literal::QText(literal::kOk).remove('&'));
    EXPECT_EQ(Name(c().command2), literal::QText(literal::kNeu).remove('&'));

    NewGame(407);
    EXPECT_EQ(Name(c().LabelWidget(8)), literal::QText(literal::kGreeting));
    Play("12");
    EXPECT_TRUE(Of(c().command1)->state().disabled);
    EXPECT_FALSE(Of(c().command2)->state().disabled);
    Play("3");
    EXPECT_FALSE(Of(c().command1)->state().disabled);
    Play("O");
    EXPECT_EQ(Name(c().LabelWidget(8)), literal::QText(literal::kLarger));
    EXPECT_EQ(Name(c().LabelWidget(2)), "2");
    Play("407O");
    EXPECT_EQ(Name(c().LabelWidget(8)), literal::QText(literal::kRight));
    EXPECT_EQ(Name(c().LabelWidget(15)), literal::QText(literal::LabelOf(15).caption));
    EXPECT_EQ(Name(c().LabelWidget(16)), "2");
    EXPECT_EQ(Name(c().LabelWidget(17)), literal::QText(literal::LabelOf(17).caption));
}

// Tiles are buttons named by their portraits and described by the digit they
// enter, "Ziffer 4", as the legend under them reads; slots are graphics named
// "Feld N: " and the portrait they show or "leer". A name holds no numeral but
// the slot's place.
TEST_F(WindowAccessibility, SlotsAndTilesAreNamedByTheirPortraits) {
    const QRegularExpression numeral("\\d");
    constexpr const char* kDescriptions[] = {"Ziffer 1", "Ziffer 2", "Ziffer 3", "Ziffer 4",
                                             "Ziffer 5", "Ziffer 6", "Ziffer 7", "Ziffer 8",
                                             "Ziffer 9", "Ziffer 0"};
    std::set<QString> tiles;
    for (int k = 1; k <= kImageCount; ++k) {
        QAccessibleInterface* tile = Of(c().Image(k));
        EXPECT_EQ(tile->role(), QAccessible::Button);
        EXPECT_EQ(tile->text(QAccessible::Name), Portrait(k % 10)) << "Image" << k;
        EXPECT_EQ(tile->text(QAccessible::Description), kDescriptions[k - 1]) << "Image" << k;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Help}) {
            EXPECT_FALSE(tile->text(kind).contains(numeral)) << "Image" << k;
        }
        EXPECT_TRUE(tile->state().disabled) << "tiles start disabled";
        tiles.insert(Name(c().Image(k)));
    }
    EXPECT_EQ(tiles.size(), std::size_t{kImageCount}) << "two tiles read alike";
    EXPECT_EQ(Name(c().Image(1)), "König");
    EXPECT_EQ(Name(c().Image(10)), "Königin"); // digit 0, the rightmost tile

    NewGame(407); // Picture1 is no longer the title picture
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QString place = QString("Feld %1: ").arg(slot);
        for (int digit = 0; digit <= 9; ++digit) {
            QAccessibleInterface* box = Of(c().Picture(DigitPicture(digit, slot)));
            EXPECT_EQ(box->role(), QAccessible::Graphic);
            EXPECT_EQ(box->text(QAccessible::Name), place + Portrait(digit));
            EXPECT_EQ(box->text(QAccessible::Description), "zeigt eine Ziffer als Bild");
            for (QAccessible::Text kind : kTexts) {
                EXPECT_FALSE(box->text(kind).mid(place.size()).contains(numeral))
                    << "slot " << slot << ", digit " << digit;
            }
        }
        EXPECT_EQ(Name(c().Picture(BlankBox(slot))), place + "leer");
        EXPECT_EQ(Of(c().Picture(BlankBox(slot)))->text(QAccessible::Description),
                  "noch keine Ziffer");
    }
    EXPECT_EQ(Name(c().LabelWidget(6)).simplified(), "1 2 3 4 5 6 7 8 9 0");
}

// A screen reader reads each slot as the player sees it: the portrait
// entered, or "leer" while it awaits a digit.
TEST_F(WindowAccessibility, SlotsReadThePortraitsEntered) {
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: Titelbild"})) << "the splash picture";
    EXPECT_EQ(Of(c().Picture(1))->text(QAccessible::Description), "");
    NewGame(407);
    Play("1");
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: König", "Feld 2: leer", "Feld 3: leer"}))
        << "digit 1 entered in slot 1, the same box";
    Play("N");
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: leer", "Feld 2: leer", "Feld 3: leer"}));
    Play("90");
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: Cowboy", "Feld 2: Königin", "Feld 3: leer"}));
    Play("2");
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: Cowboy", "Feld 2: Königin", "Feld 3: Pirat"}));
    Play("N");
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: leer", "Feld 2: leer", "Feld 3: leer"}));
    Play("407O");
    EXPECT_EQ(ShownInSlots(), QStringList({"Feld 1: Titelbild"})) << "the end of a won game";
}

// The hidden number is held by Label12 from the start of a game and by
// Label19 before it is shown; neither reads out, nor does anything else,
// until the tenth wrong attempt shows the loss notice.
TEST_F(WindowAccessibility, HiddenNumberIsNotReadableDuringPlay) {
    ExpectTreeShowsTheScreen("407");
    NewGame(407);
    ASSERT_EQ(window.Model().Label12.Caption, "407");
    ASSERT_EQ(window.Model().Label19.Caption, "407");
    ExpectTreeShowsTheScreen("407");
    for (const char* step : {"4", "40", "N", "123", "O", "555 N 9", "99O", "888O", "777O", "666O",
                             "555O", "111O", "222O", "333O"}) {
        Play(step);
        ExpectTreeShowsTheScreen("407");
    }
    Play("000O"); // the tenth attempt, wrong
    ASSERT_EQ(window.Model().Label8.Caption, literal::kOver);
    EXPECT_EQ(Name(c().LabelWidget(18)), literal::QText(literal::LabelOf(18).caption));
    EXPECT_EQ(Name(c().LabelWidget(19)), "407");
    EXPECT_EQ(Name(c().LabelWidget(12)), "") << "Label12 stays unseen";
    ExpectTreeShowsTheScreen("no such text");
}

} // namespace
} // namespace tessimo::testing
