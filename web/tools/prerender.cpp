// Draws the page's splash view at build time: the page's own code builds it,
// into the recorded document (document.cpp), marked busy (aria-busy) until the
// game replaces it, and this prints it for the page assembler (make_page.py)
// as JSON, with the page's sentences from the texts table:
//
//   {"title": ..., "markup": "<div id=\"Form1\" ...", "style": "#Form1Client{...}",
//    "texts": {"needsScript": ..., ...}}
//
// Built with the page's compiler and run under node.
#include <cstdio>
#include <memory>
#include <string>

#include "model/texts.h"
#include "web/listeners.h"
#include "web/tools/document.h"
#include "web/tools/json.h"

int main() {
    using namespace tessimo;
    using web::Json;
    std::unique_ptr<web::Game> game;
    web::RegisterListeners(game);
    game = std::make_unique<web::Game>();
    // Busy until the game takes over: it builds its own window, without the mark.
    web::Document()
        .call<web::val>("getElementById", "Form1")
        .call<void>("setAttribute", "aria-busy", "true");

    const std::pair<const char*, const char*> sentences[] = {
        {"needsScript", texts::kNeedsScript},
        {"appName", texts::kAppName},
        {"appDescription", texts::kAppDescription},
        {"licencesTitle", texts::kLicencesTitle},
        {"licencesIntro", texts::kLicencesIntro},
        {"licenceOfGame", texts::kLicenceOfGame},
        {"licenceOfFont", texts::kLicenceOfFont},
        {"licenceOfEmscripten", texts::kLicenceOfEmscripten},
        {"licenceOfMusl", texts::kLicenceOfMusl},
        {"licenceOfLlvm", texts::kLicenceOfLlvm},
        {"sourceLink", texts::kSourceLink},
    };
    std::string out = "{\"title\": " + Json(web::recorded::Title()) +
                      ",\n\"markup\": " + Json(web::recorded::Markup()) +
                      ",\n\"style\": " + Json(web::recorded::StyleRules()) + ",\n\"texts\": {";
    const char* sep = "";
    for (const auto& [key, text] : sentences) {
        out += sep;
        out += "\n  " + Json(key) + ": " + Json(text);
        sep = ",";
    }
    out += "}}\n";
    std::fputs(out.c_str(), stdout);
}
