// Every text the window shows, word for word against literal_form.h: the
// caption, each label at start-up (the credits and the legend whole), the
// buttons and menu items, and the notices and messages a game brings.
#include "literal_form.h"
#include "window_fixture.h"

namespace tessimo::testing {
namespace {

using WindowTexts = WindowTest;

std::string Text(const QString& text) {
    return text.toStdString();
}

TEST_F(WindowTexts, EveryLabelAtStartUp) {
    EXPECT_EQ(Text(window.windowTitle()), literal::kTitle);
    for (const literal::LabelFigure& want : literal::kLabels) {
        const QLabel* label = c().LabelWidget(want.number);
        EXPECT_EQ(Text(label->text()), want.caption) << "Label" << want.number;
        EXPECT_EQ(label->isVisibleTo(&window), want.shownAtStart) << "Label" << want.number;
    }
}

TEST_F(WindowTexts, ButtonsAndMenuItems) {
    EXPECT_EQ(Text(c().command1->text()), literal::kOk);
    EXPECT_EQ(Text(c().command2->text()), literal::kNeu);
    EXPECT_EQ(Text(c().spiel->text()), literal::kMenuSpiel);
    EXPECT_EQ(Text(c().neu->text()), literal::kMenuNeu);
    EXPECT_TRUE(c().line1->isSeparator()); // the "-" is drawn as a line
    EXPECT_EQ(Text(c().ende->text()), literal::kMenuEnde);
    EXPECT_EQ(Text(c().hilfe->text()), literal::kMenuHilfe);
}

TEST_F(WindowTexts, MessagesAndNoticesOfAGame) {
    const auto message = [&] { return Text(c().LabelWidget(8)->text()); };
    NewGame(407);
    EXPECT_EQ(message(), literal::kGreeting);
    Play("500O");
    EXPECT_EQ(message(), literal::kSmaller);
    Play("399O");
    EXPECT_EQ(message(), literal::kLarger);
    Play("407O");
    EXPECT_EQ(message(), literal::kRight);
    for (int n : {3, 15, 17}) {
        EXPECT_EQ(Text(c().LabelWidget(n)->text()), literal::LabelOf(n).caption) << "Label" << n;
    }
    EXPECT_EQ(Text(c().LabelWidget(16)->text()), "3");

    NewGame(407);
    for (int attempt = 0; attempt < 10; ++attempt) {
        Play("999O");
    }
    EXPECT_EQ(message(), literal::kOver);
    EXPECT_EQ(Text(c().LabelWidget(18)->text()), literal::LabelOf(18).caption);
    EXPECT_EQ(Text(c().LabelWidget(19)->text()), "407");
}

} // namespace
} // namespace tessimo::testing
