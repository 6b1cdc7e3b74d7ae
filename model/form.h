// The controls of the game window as plain data. The game keeps no variables
// of its own: everything it knows lives in these properties. A Form is a value:
// copy it to take a snapshot, compare two with ==.
#pragma once

#include <array>
#include <cassert>
#include <string>

#include "model/texts.h"

namespace tessimo {

struct Label {
    std::string Caption;
    bool Visible = true;
    bool operator==(const Label&) const = default;
};

struct CommandButton {
    std::string Caption;
    bool Visible = true;
    bool Enabled = false;
    bool operator==(const CommandButton&) const = default;
};

struct PictureBox {
    bool Visible = false;
    bool operator==(const PictureBox&) const = default;
};

// A digit tile: a clickable picture.
struct ImageControl {
    bool Visible = true;
    bool Enabled = false;
    bool operator==(const ImageControl&) const = default;
};

struct LineControl {
    bool Visible = true;
    bool operator==(const LineControl&) const = default;
};

struct MenuItem {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    bool operator==(const MenuItem&) const = default;
};

inline constexpr int kPictureCount = 33; // Picture1..Picture30 digits, 31..33 blank boxes
inline constexpr int kImageCount = 10;   // Image1..Image10 digit tiles
inline constexpr int kFirstLine = 2;     // Line2..Line9 are drawn lines
inline constexpr int kLastLine = 9;

// Form1 in its start-up state, the splash view: Picture1 with the title and
// the credit lines, tiles and buttons disabled, the attempt counter at "1".
struct Form {
    std::string Caption = texts::kTitle;

    CommandButton Command1{texts::kOk};
    CommandButton Command2{texts::kNeu};

    Label Label1{texts::kAttemptCaption};
    Label Label2{"1"}; // attempt counter: the number of the next attempt
    Label Label3{texts::kTitle};
    Label Label4{texts::kCreditProgrammer};
    Label Label5{texts::kCreditCollaborator};
    Label Label6{texts::kLegend};
    Label Label7{texts::kMessageCaption};
    Label Label8{""};                       // message line
    Label Label12{"Label12", false};        // hidden number
    Label Label13{"Label13", false};        // last guess text
    Label Label15{texts::kWinFirst, false}; // win notice ...
    Label Label16{"0", false};              // ... attempts used ...
    Label Label17{texts::kWinLast, false};
    Label Label18{texts::kLossFirst, false}; // loss notice ...
    Label Label19{"", false};                // ... the hidden number

    MenuItem Spiel{texts::kMenuSpiel};
    MenuItem Neu{texts::kMenuNeu};
    MenuItem Line1{texts::kMenuSeparator};
    MenuItem Ende{texts::kMenuEnde};
    MenuItem Hilfe{texts::kMenuHilfe};

    // Picture(1) is shown at start-up as the splash picture.
    std::array<PictureBox, kPictureCount> Pictures = [] {
        std::array<PictureBox, kPictureCount> p{};
        p[0].Visible = true;
        return p;
    }();
    std::array<ImageControl, kImageCount> Images{};
    std::array<LineControl, kLastLine - kFirstLine + 1> Lines{};

    // Controls by their numbered names: Picture(31) is Picture31.
    PictureBox& Picture(int n) { return Pictures.at(index(n, kPictureCount)); }
    const PictureBox& Picture(int n) const { return Pictures.at(index(n, kPictureCount)); }
    ImageControl& Image(int k) { return Images.at(index(k, kImageCount)); }
    const ImageControl& Image(int k) const { return Images.at(index(k, kImageCount)); }
    LineControl& Line(int n) { return Lines.at(static_cast<std::size_t>(n - kFirstLine)); }
    const LineControl& Line(int n) const {
        return Lines.at(static_cast<std::size_t>(n - kFirstLine));
    }

    bool operator==(const Form&) const = default;

  private:
    static std::size_t index(int n, int count) {
        assert(n >= 1 && n <= count);
        (void)count;
        return static_cast<std::size_t>(n - 1);
    }
};

} // namespace tessimo
