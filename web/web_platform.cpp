#include "web/web_platform.h"

#include <string>

#include "model/texts.h"
#include "web/bridge.h"
#include "web/page.h"

namespace tessimo::web {

void WebPlatform::MsgBox(std::string_view text, std::string_view title) {
    // Beside the button, so the box grows no taller: the page is GPL object
    // code, and says so, and where its source and licences are.
    std::string notice = Escaped(texts::kLicenceNotice) + " ";
    for (auto [link, address] : {std::pair{texts::kSourceLink, TESSIMO_SOURCE_URL},
                                 std::pair{texts::kLicencesLink, "licences.html"}}) {
        notice += Tag("a", "", "").Set("href", address).Set("target", "_blank").With(Escaped(link));
        notice += " ";
    }
    // A form of method "dialog": its one button closes the box, by click, Space or Return.
    const std::string buttons =
        Tag("form", "", "msgbox-buttons")
            .Set("method", "dialog")
            .With(Tag("small", "MsgBoxNotice", "msgbox-notice small").With(notice) +
                  Tag("button", "MsgBoxOK", "command large").With("OK"));
    const std::string box =
        Tag("dialog", id::kMsgBox, "msgbox")
            .Set("tabindex", "-1")
            .Set("aria-labelledby", "MsgBoxTitle")
            .With(Tag("div", "MsgBoxTitle", "msgbox-title").With(Escaped(title)) +
                  Tag("p", "MsgBoxText", "msgbox-text large").With(Escaped(text)) + buttons);
    Remove(id::kMsgBox); // one closed a moment ago, which waits to leave the document
    // The box makes the window inert; when it closes, a screen reader would
    // take the last sentence of the status line for new and say it again.
    Remove(id::kAnnouncement);
    Add(id::kBody, "", id::kMsgBox, box);
    ShowModal(id::kMsgBox); // once closed, by its button or Escape, it leaves the document
    // The box itself takes the focus, so that a screen reader reads it out
    // (Orca 43 says nothing of a button focused in a modal box of Chromium's).
    Focus(id::kMsgBox);
}

bool WebPlatform::BoxOpen() const {
    return IsOpen(id::kMsgBox);
}

void WebPlatform::CloseBox() {
    if (BoxOpen()) {
        Close(id::kMsgBox);
    }
}

} // namespace tessimo::web
