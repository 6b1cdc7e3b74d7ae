// The game played with the keyboard alone on the real X server of
// x11_window.h: keys typed with xdotool, and the slots and the help box
// watched until they show what the keys should bring about.
#pragma once

#include <array>

#include "x11_window.h"

namespace tessimo::testing {

class KeyboardAlone : public X11Window {
  protected:
    void Keys(const QString& keys) { Xdo("key --delay 20 " + keys); }

    static constexpr int kBlank = -1; // a blank box
    static constexpr int kNoBox = -2; // no box at all: the title and notices show there

    // Whether the slot shows `what`: a digit's portrait, a blank box (one
    // colour inside its frame), or neither.
    bool SlotShows(const QImage& shot, int slot, int what) const {
        if (what >= 0) {
            return SlotMismatch(shot, slot, what).empty();
        }
        const QRect inner = literal::QPixels(literal::kSlotPlaces.at(slot - 1))
                                .adjusted(2, 2, -2, -2)
                                .translated(client_);
        const QImage seen = shot.copy(inner);
        bool uniform = true;
        for (int y = 0; y < seen.height() && uniform; ++y) {
            for (int x = 0; x < seen.width() && uniform; ++x) {
                uniform = seen.pixel(x, y) == seen.pixel(0, 0);
            }
        }
        if (what == kBlank) {
            return uniform;
        }
        for (int digit = 0; digit <= 9; ++digit) {
            if (SlotMismatch(shot, slot, digit).empty()) {
                return false;
            }
        }
        return !uniform;
    }
    // A screenshot once the three slots show what `want` says, slot 1 first.
    QImage Slots(const char* name, std::array<int, 3> want) {
        QImage shot;
        const bool shown = QTest::qWaitFor(
            [&] {
                shot = ScreenshotOnce(name);
                for (int slot = 1; slot <= 3; ++slot) {
                    if (!SlotShows(shot, slot, want[slot - 1])) {
                        return false;
                    }
                }
                return TilesMismatch(shot).empty();
            },
            kPatienceMs);
        EXPECT_TRUE(shown) << name << ": the slots should show " << want[0] << ", " << want[1]
                           << ", " << want[2] << " (-1 blank, -2 no box)";
        return shot;
    }

    // Whether the slots come to show `want` (as Slots); a step after a failed
    // one would only wait in vain.
    bool Shows(const char* name, std::array<int, 3> want) {
        Slots(name, want);
        return !HasFailure();
    }

    bool HelpShown() {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start("xdotool", {"search", "--onlyvisible", "--name", Exactly(literal::kHelpTitle)});
        p.waitForFinished(kPatienceMs);
        return !p.readAllStandardOutput().trimmed().isEmpty();
    }
    // Alt+H, `keys` typed at the help box, Return to close it.
    void TypeAtTheHelpBox(const QString& keys) {
        Keys("alt+h");
        ASSERT_TRUE(QTest::qWaitFor([&] { return HelpShown(); }, kPatienceMs)) << "no help box";
        Keys(keys);
        Keys("Return");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !HelpShown(); }, kPatienceMs))
            << "the help box stayed";
    }
    QImage Client(const QImage& shot) const { return shot.copy(QRect(client_, QSize(329, 193))); }
};

} // namespace tessimo::testing
