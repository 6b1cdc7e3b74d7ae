// Long random sessions of play against a reference model of the game: after
// every click the form keeps its invariants and agrees with the model.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "literal_form.h"
#include "model/digits.h"
#include "rules/procedures.h"

using namespace tessimo;

namespace {

// The game as a player understands it, kept in plain numbers.
struct GameModel {
    bool started = false;
    int hidden = 0;
    int attempt = 1;        // the next attempt, 1..10
    bool open = false;      // the slots take digits (false: splash picture in slot 1)
    std::vector<int> entry; // digits entered in this attempt, slot 1 first
    bool tiles = false, ok = false, neu = false;
    bool credits = true; // the splash view at start-up
    bool title = true;
    bool winNotice = false, lossNotice = false;
    int judged = 0; // the last attempt judged, for the win notice
    std::string message;
    std::optional<int> lastGuess;
};

struct Session {
    Form form;
    tessimo::testing::FakePlatform platform;
};

int GuessOf(const std::vector<int>& entry) {
    int number = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        number = number * 10 + (slot < static_cast<int>(entry.size()) ? entry[slot] : 0);
    }
    return number;
}

std::string ThreeDigits(int number) {
    const std::string text = std::to_string(number);
    return std::string(3 - text.size(), '0') + text;
}

bool IsThreeDigits(const std::string& text) {
    return text.size() == 3 && text.find_first_not_of("0123456789") == std::string::npos;
}

// What must hold between any two events, whatever the model says.
void CheckInvariants(const Form& form) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        int shown = form.Picture(BlankBox(slot)).Visible ? 1 : 0;
        for (int digit = 0; digit <= 9; ++digit) {
            shown += form.Picture(DigitPicture(digit, slot)).Visible ? 1 : 0;
        }
        RC_ASSERT(shown <= 1);
    }
    const std::string& counter = form.Label2.Caption;
    bool counterOk = false;
    for (int n = 1; n <= 10; ++n) {
        counterOk = counterOk || counter == std::to_string(n);
    }
    RC_ASSERT(counterOk);
}

// The form against the model, control by control.
void CheckAgainst(const Form& form, const GameModel& m) {
    CheckInvariants(form);
    if (m.started) {
        RC_ASSERT(form.Label12.Caption == ThreeDigits(m.hidden));
        RC_ASSERT(form.Label19.Caption == ThreeDigits(m.hidden));
    }
    if (m.lastGuess) {
        RC_ASSERT(IsThreeDigits(form.Label13.Caption));
        RC_ASSERT(form.Label13.Caption == ThreeDigits(*m.lastGuess));
    }
    RC_ASSERT(form.Label8.Caption == m.message);
    RC_ASSERT(form.Label2.Caption == std::to_string(m.attempt));
    RC_ASSERT(form.Command1.Enabled == m.ok);
    RC_ASSERT(form.Command2.Enabled == m.neu);
    for (int tile = 1; tile <= kImageCount; ++tile) {
        RC_ASSERT(form.Image(tile).Enabled == m.tiles);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const bool filled = m.open && slot <= static_cast<int>(m.entry.size());
        RC_ASSERT(form.Picture(BlankBox(slot)).Visible == (m.open && !filled));
        for (int digit = 0; digit <= 9; ++digit) {
            const int n = DigitPicture(digit, slot);
            const bool splash = !m.open && n == 1;
            const bool entered = filled && m.entry[slot - 1] == digit;
            RC_ASSERT(form.Picture(n).Visible == (splash || entered));
        }
    }
    RC_ASSERT(form.Label3.Visible == m.title);
    RC_ASSERT(form.Label4.Visible == m.credits);
    RC_ASSERT(form.Label5.Visible == m.credits);
    RC_ASSERT(form.Label15.Visible == m.winNotice);
    RC_ASSERT(form.Label16.Visible == m.winNotice);
    RC_ASSERT(form.Label17.Visible == m.winNotice);
    RC_ASSERT(form.Label18.Visible == m.lossNotice);
    RC_ASSERT(form.Label19.Visible == m.lossNotice);
    if (m.lastGuess) {
        RC_ASSERT(form.Label16.Caption == std::to_string(m.judged));
    }
}

// One thing a player does: act on the form, then compare it with the model
// after the same step.
struct Command : rc::state::Command<GameModel, Session> {
    virtual void act(Session& s) const = 0;
    void run(const GameModel& m, Session& s) const override {
        act(s);
        GameModel next = m;
        apply(next);
        CheckAgainst(s.form, next);
    }
};

// Players mostly click tiles; a new game comes now and then, and always when
// nothing else can be clicked.
bool Now(int oneIn) {
    return *rc::gen::inRange(0, oneIn) == 0;
}

struct NewGame : Command {
    int hidden = *rc::gen::inRange(0, 1000);

    explicit NewGame(const GameModel& m) { RC_PRE(!m.tiles || Now(40)); }

    void apply(GameModel& m) const override {
        m.started = true;
        m.hidden = hidden;
        m.attempt = 1;
        m.open = true;
        m.entry.clear();
        m.tiles = true;
        m.neu = false; // "&OK" keeps its state
        m.credits = m.title = m.winNotice = m.lossNotice = false;
        m.message = literal::kGreeting;
    }
    void act(Session& s) const override {
        s.platform.Next(hidden);
        Neu_Click(s.form, s.platform);
    }
    void show(std::ostream& os) const override { os << "N&eu Starten " << ThreeDigits(hidden); }
};

struct ClickTile : Command {
    int tile;

    // A third of the clicks aim at the hidden number's next digit, so that games are won too.
    explicit ClickTile(const GameModel& m) {
        const int slot = static_cast<int>(m.entry.size());
        const bool aim = Now(3) && slot < kSlotCount;
        const int aimed = slot == 0   ? m.hidden / 100
                          : slot == 1 ? m.hidden / 10 % 10
                                      : m.hidden % 10;
        tile = aim ? DigitTile(aimed) : *rc::gen::inRange(1, kImageCount + 1);
    }
    void checkPreconditions(const GameModel& m) const override { RC_PRE(m.tiles); }
    void apply(GameModel& m) const override {
        if (m.open && m.entry.size() < kSlotCount) {
            m.entry.push_back(TileDigit(tile));
            if (m.entry.size() == kSlotCount) {
                m.ok = true;
            }
        }
        m.neu = true;
    }
    void act(Session& s) const override { Image_Click(s.form, tile); }
    void show(std::ostream& os) const override { os << "Image" << tile; }
};

struct PressNeu : Command {
    PressNeu() { RC_PRE(Now(6)); }
    void checkPreconditions(const GameModel& m) const override { RC_PRE(m.neu); }
    void apply(GameModel& m) const override {
        m.open = true;
        m.entry.clear();
        m.neu = false;
    }
    void act(Session& s) const override { Command2_Click(s.form); }
    void show(std::ostream& os) const override { os << "&Neu"; }
};

struct PressOk : Command {
    void checkPreconditions(const GameModel& m) const override { RC_PRE(m.ok); }
    void apply(GameModel& m) const override {
        const int guess = GuessOf(m.entry);
        const int judged = m.attempt;
        m.judged = judged;
        m.lastGuess = guess;
        m.ok = m.neu = false;
        m.entry.clear();
        if (guess == m.hidden) {
            m.message = literal::kRight;
            m.title = m.winNotice = true;
            m.lossNotice = false;
            m.attempt = 1;
            m.open = false;
            m.tiles = judged < 10;
        } else if (judged == 10) {
            m.message = literal::kOver;
            m.title = m.lossNotice = true;
            m.winNotice = false; // one notice at a time, after an earlier win too
            m.attempt = 1;
            m.open = false;
            m.tiles = false;
        } else {
            m.message = m.hidden < guess ? literal::kSmaller : literal::kLarger;
            m.attempt = judged + 1;
            m.open = true;
        }
    }
    void act(Session& s) const override { Command1_Click(s.form); }
    void show(std::ostream& os) const override { os << "&OK"; }
};

} // namespace

RC_GTEST_PROP(GameProperty, RandomPlayAgreesWithTheModel, ()) {
    const GameModel start;
    Session session;
    CheckAgainst(session.form, start);
    // Sequences of up to a few hundred clicks, so that many games end.
    const auto commands = *rc::gen::scale(
        3.0,
        rc::state::gen::commands(
            start, rc::state::gen::execOneOfWithArgs<NewGame, ClickTile, PressNeu, PressOk>()));
    rc::state::runAll(commands, start, session);
}
