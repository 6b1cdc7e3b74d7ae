// The page's elements as its markup has them: the ids the game finds them by,
// and the markup of the pieces written both at build time (the window, by
// tools/markup.cpp) and by the running game (a label when it is shown, a
// caption with its access key, the help box). Plain C++, no browser.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "model/form.h"
#include "model/layout.h"

namespace tessimo::web {

namespace id {
inline constexpr std::string_view kBody = ""; // the document's body, which has none
inline constexpr std::string_view kWindow = "Form1", kClient = "Form1Client", kLabels = "TextLayer",
                                  kTiles = "Tiles", kMenuBar = "MenuBar",
                                  kSpielGroup = "SpielGroup", kSpiel = "Spiel", kMenu = "SpielMenu",
                                  kNeu = "Neu", kLine1 = "Line1", kEnde = "Ende", kHilfe = "Hilfe",
                                  kCommand1 = "Command1", kCommand2 = "Command2",
                                  kMsgBox = "MsgBox", kEnded = "Ended",
                                  kAnnouncements = "Announcements", kAnnouncement = "Announcement",
                                  kEntry = "Entry";
} // namespace id

// Picture1 .. Picture33, Image1 .. Image10, LabelN, LineN.
inline std::string PictureId(int n) {
    return "Picture" + std::to_string(n);
}
inline std::string TileId(int k) {
    return "Image" + std::to_string(k);
}
inline std::string LabelId(int n) {
    return "Label" + std::to_string(n);
}
inline std::string LineId(int n) {
    return "Line" + std::to_string(n);
}

// The menu items' Form members and their elements.
inline constexpr std::array<std::pair<MenuItem Form::*, std::string_view>, 5> kMenuElements{{
    {&Form::Spiel, id::kSpiel},
    {&Form::Neu, id::kNeu},
    {&Form::Line1, id::kLine1},
    {&Form::Ende, id::kEnde},
    {&Form::Hilfe, id::kHilfe},
}};

// An element's markup, attribute by attribute in the order given:
// Tag("div", "Label2", "label large").Set("role", "status").With("1").
class Tag {
  public:
    Tag(std::string_view tag, std::string_view id, std::string_view cls);
    Tag& Set(std::string_view name, std::string_view value);
    Tag& Flag(std::string_view name, bool on); // a bare attribute: hidden, disabled
    std::string With(std::string_view content = {}) const;

  private:
    std::string tag_, open_;
};

// A text as markup: "&", "<", ">" and '"' escaped.
std::string Escaped(std::string_view text);
// "&OK" -> "<u>O</u>K": the caption with its access key underlined.
std::string CaptionMarkup(std::string_view caption);
// "&OK" -> 'o': the access key in lower case, or 0 for none.
char AccessKey(std::string_view caption);
// "&OK" -> "Alt+O" (the letter alone without `withAlt`), as assistive technology names a key.
std::string KeyShortcut(std::string_view caption, bool withAlt);
// The legend's caption, each numeral in an element of its own (placed under
// its tile by the style sheet), the spaces between them as they are.
std::string LegendMarkup(std::string_view caption);
// A label with its caption, as it enters the label layer when shown.
std::string LabelMarkup(const layout::LabelPlace& place, std::string_view caption);

} // namespace tessimo::web
