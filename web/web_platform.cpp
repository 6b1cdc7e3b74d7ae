#include "web/web_platform.h"

#include <string>

#include "model/texts.h"

namespace tessimo::web {

void WebPlatform::MsgBox(std::string_view text, std::string_view title) {
    val box = Make("dialog", Document()["body"], "MsgBox", "msgbox");
    SetAttribute(box, "aria-labelledby", "MsgBoxTitle");
    SetAttribute(box, "aria-describedby", "MsgBoxText");
    val caption = Make("div", box, "MsgBoxTitle", "msgbox-title");
    caption.set("textContent", std::string(title));
    val paragraph = Make("p", box, "MsgBoxText", "msgbox-text large");
    paragraph.set("textContent", std::string(text));
    // A form of method "dialog": its one button closes the box, by click, Space or Return.
    val buttons = Make("form", box, "", "msgbox-buttons");
    SetAttribute(buttons, "method", "dialog");
    // Beside the button, so the box grows no taller: the page is GPL object
    // code, and says so, and where its source and licences are.
    val notice = Make("small", buttons, "MsgBoxNotice", "msgbox-notice small");
    notice.call<void>("append", std::string(texts::kLicenceNotice) + " ");
    for (auto [text, address] : {std::pair{texts::kSourceLink, TESSIMO_SOURCE_URL},
                                 std::pair{texts::kLicencesLink, "licences.html"}}) {
        val link = Make("a", notice);
        link.set("href", val(address));
        link.set("target", val("_blank"));
        link.set("textContent", val(text));
        notice.call<void>("append", " ");
    }
    val ok = Make("button", buttons, "MsgBoxOK", "command large");
    ok.set("textContent", val("OK"));
    ok.set("autofocus", true);
    // Escape closes it too; once closed, the box leaves the document.
    box.call<void>("addEventListener", val("close"), box["remove"].call<val>("bind", box));
    box.call<void>("showModal");
    box_ = box;
}

bool WebPlatform::BoxOpen() const {
    return !box_.isUndefined() && box_["open"].as<bool>();
}

void WebPlatform::CloseBox() {
    if (BoxOpen()) {
        box_.call<void>("close");
    }
}

} // namespace tessimo::web
