// Every text the player sees or hears, in one place: the window's captions,
// the messages of the game, the help, what a screen reader says, the page's
// own sentences and the command line's messages. A translator, or a test,
// finds them all here. Plain C++, for every front end.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessimo::texts {

// Form1's captions at start-up.
inline constexpr const char* kTitle = "Tessimo Version 1.0"; // the window and Label3
inline constexpr const char* kCreditProgrammer =
    "Programmiert von Team Tessimo, www.tessimo.example.org";
inline constexpr const char* kCreditCollaborator =
    "In Zusammenarbeit mit der Werkstatt Tessimo, werkstatt.example.org";
// Four spaces, then 1..9 and 0 with runs of 8, 9, 8, 9, 9, 8, 9, 9, 9 spaces:
// each numeral sits under the middle of its tile in the small font.
inline constexpr const char* kLegend = "    1        2         3        4         5         6"
                                       "        7         8         9         0";
inline constexpr const char* kAttemptCaption = "Versuch :";      // Label1
inline constexpr const char* kMessageCaption = "Meldung :";      // Label7
inline constexpr const char* kWinFirst = "Du hast";              // Label15
inline constexpr const char* kWinLast = "Versuch(e) gebraucht."; // Label17
inline constexpr const char* kLossFirst = "Die Zahl war :";      // Label18

// Buttons and menus; "&" marks the access key.
inline constexpr const char* kOk = "&OK";   // Command1
inline constexpr const char* kNeu = "&Neu"; // Command2
inline constexpr const char* kMenuSpiel = "&Spiel";
inline constexpr const char* kMenuNeu = "N&eu Starten";
inline constexpr const char* kMenuSeparator = "-";
inline constexpr const char* kMenuEnde = "&Beenden";
inline constexpr const char* kMenuHilfe = "&Hilfe";

// The message line.
inline constexpr const char* kGreeting = "Und...los!!!";
inline constexpr const char* kSmaller = "kleiner!!!";
inline constexpr const char* kLarger = "größer!!!";
inline constexpr const char* kOver = "Vorbei...!!!";
inline constexpr const char* kRight = "Ja, richtig!!!";

// The help box: its title, and its text as one paragraph.
inline constexpr const char* kHelpTitle = "Hilfe";
inline constexpr const char* kHelpText =
    "Um das Spiel zu starten klick auf Spiel - Neu Starten. Ein Zufallsgenerator würfelt ein "
    "Zahl, zwischen 0-999, aus. Deine Aufgabe ist es nun diese Zahl innerhalb von zehn "
    "Versuchen herauszufinden. Um die Sache etwas schwieriger zu machen wurden, statt Zahlen, "
    "Bilder verwendet. Der Zahlenwert steht unter jedem Bild. Hast Du Deine gewünschte Zahl "
    "(Bilderkette) eingegeben, drück einfach auf (OK). Hast Du eine oder mehrere falsche Bilder "
    "gewählt kannst Du, wenn Du auf (Neu) klickst, die Eingabe wiederholen. Unten Links werden "
    "die Meldungen, größer!!! oder kleiner!!!, angezeigt die Dir bei der Suche helfen. Viel "
    "Spaß...";

// What a screen reader says. By digit: kPortraitNames[d] is what the portrait
// of digit d shows, the name of its tile and of a slot that shows it. No name
// is a numeral.
inline constexpr std::array<std::string_view, 10> kPortraitNames{
    "Königin",    // 0
    "König",      // 1
    "Pirat",      // 2
    "Koch",       // 3
    "Astronaut",  // 4
    "Zauberer",   // 5
    "Clown",      // 6
    "Ritter",     // 7
    "Forscherin", // 8
    "Cowboy",     // 9
};

// What a slot (1..3) reads as: "Feld 1: König" while it shows a digit's
// portrait, "Feld 1: leer" while it awaits one.
inline std::string SlotName(int slot, std::optional<int> digit) {
    return "Feld " + std::to_string(slot) + ": " +
           std::string(digit ? kPortraitNames.at(static_cast<std::size_t>(*digit)) : "leer");
}

// Slot 1 in the splash view and when a game ends: the title picture, no digit.
inline constexpr const char* kTitlePicture = "Feld 1: Titelbild";
// A tile's description: the numeral under it in the legend, "Ziffer 4".
inline std::string DigitDescription(int digit) {
    return "Ziffer " + std::to_string(digit);
}

inline constexpr const char* kPictureShowsDigit = "zeigt eine Ziffer als Bild";
inline constexpr const char* kPictureBlank = "noch keine Ziffer";
inline constexpr const char* kMessageName = "Meldung"; // the message line, Label8
inline constexpr const char* kCounterName = "Versuch"; // the attempt counter, Label2
inline constexpr const char* kLegendDescription = "Ziffern der Bilder von links nach rechts";
inline constexpr const char* kTileRowName = "Bilder";   // the page's row of tiles
inline constexpr const char* kEntryRowName = "Eingabe"; // the page's "&OK", slots and "&Neu"

// What a screen reader is told after an event (model/speech.h): the game's
// own texts as the window shows them, and these few words of its own.
// After a judged guess: the hint and the attempt now to be made, "größer!!! Versuch 3".
inline std::string Judged(const std::string& hint, const std::string& attempt) {
    return hint + " " + kCounterName + " " + attempt;
}
inline constexpr const char* kEntryCleared = "Eingabe gelöscht"; // after "&Neu"
// A menu as it opens, before its first entry is read, as Orca names a menu: "Spiel Menü".
inline std::string MenuOpened(const std::string& menu) {
    return menu + " Menü";
}

// A caption as it reads, without the "&" that marks its access key ("&&" is one "&").
inline std::string PlainCaption(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

// The page's own sentences.
inline constexpr const char* kNeedsScript = "Tessimo braucht JavaScript und WebAssembly.";
// The page as an app: its name and what it is (as the desktop entry says).
inline constexpr const char* kAppName = "Tessimo";
inline constexpr const char* kAppDescription =
    "Finde die versteckte dreistellige Zahl in zehn Versuchen";
// Beside the help box's button: the licence notice and its links.
inline constexpr const char* kLicenceNotice = "© 2026 Team Tessimo. GPL-3.0-or-later, ohne Gewähr:";
inline constexpr const char* kSourceLink = "Quelltext";
inline constexpr const char* kLicencesLink = "Lizenzen";
// The page of licences: its title, its first line, and what each text covers.
inline constexpr const char* kLicencesTitle = "Tessimo – Lizenzen";
inline constexpr const char* kLicencesIntro =
    "Die Seite enthält diese Teile; ihre Lizenzen stehen hier im Wortlaut.";
inline constexpr const char* kLicenceOfGame =
    "Tessimo: das Spiel, seine Bilder und sein Symbol (GPL-3.0-or-later)";
inline constexpr const char* kLicenceOfFont =
    "Die Schrift Tessimo Sans, ein Auszug aus Liberation Sans (OFL-1.1)";
inline constexpr const char* kLicenceOfEmscripten =
    "Die Laufzeit von Emscripten: JavaScript und Speicherverwaltung (MIT)";
inline constexpr const char* kLicenceOfMusl = "Teile der C-Bibliothek musl (MIT)";
inline constexpr const char* kLicenceOfLlvm =
    "Teile von libc++, libc++abi und compiler-rt aus LLVM (Apache-2.0 WITH LLVM-exception)";
inline constexpr const char* kEndedTitle = "Tessimo ist beendet";
inline constexpr const char* kEnded = "Tessimo ist beendet.";
inline constexpr const char* kEndedReload =
    "Lade die Seite neu, dann beginnt eine neue Sitzung mit dem Startbild.";

// The command line's messages, in English as --help is.
inline constexpr const char* kUsage =
    "Usage: tessimo [--help | --version | Qt options]\n"
    "\n"
    "Tessimo is a guessing game with a German interface: find a hidden number\n"
    "from 000 to 999 in ten attempts, entering its digits as portraits. It needs\n"
    "a graphical display (X11 or Wayland).\n"
    "\n"
    "  -h, --help     Show this help.\n"
    "  -v, --version  Show the version.\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are passed to Qt; the\n"
    "game takes no other options and no other arguments.\n"
    "\n"
    "Keys: F1 help, Ctrl+N new game, Ctrl+Q quit; Alt+S the Spiel menu (then E\n"
    "new game, B quit), Alt+H help, Alt+O OK, Alt+N Neu; a digit key enters its\n"
    "tile.\n";
inline constexpr const char* kVersionLine = "tessimo %s\n"; // the version
// One line each for what the command line cannot take (%.*s: the argument).
inline constexpr const char* kUnknownOption =
    "tessimo: unknown option '%.*s'; try 'tessimo --help'\n";
inline constexpr const char* kMissingValue =
    "tessimo: option '%.*s' needs a value; try 'tessimo --help'\n";
inline constexpr const char* kStrayArgument =
    "tessimo: unexpected argument '%.*s'; try 'tessimo --help'\n";
// The one line where no display answers, naming what was tried: Qt's options
// as given ("-platform bogus", "-display :9") or the variables they stand in for.
inline constexpr const char* kNoDisplay = "tessimo: cannot open a display (%s)\n";
inline constexpr const char* kNoDisplayNamed = "neither DISPLAY nor WAYLAND_DISPLAY is set";
// The one line where -visual names no visual of the screen: the value, the display.
inline constexpr const char* kNoSuchVisual =
    "tessimo: option '-visual %s' names no visual of the screen (%s); try 'xdpyinfo'\n";
// The one line where the screen has too few colours for the toolkit to draw:
// its bits per pixel, the least the game needs, and the display.
inline constexpr const char* kTooFewColours =
    "tessimo: cannot draw on a screen of %d bits per pixel (%s); it needs %d or more\n";

} // namespace tessimo::texts
