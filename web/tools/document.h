// A document kept in memory, behind the same value table as the page's
// (the functions of web/value.cpp's JavaScript side), so that the page's own
// code can build the splash view at build time. It knows the few things that
// building the page does: elements, their attributes, classes, texts, hidden
// and disabled, inline styles, the document's title; listeners are dropped.
// Anything else stops the build, so that the drawn page never silently
// differs from the one the game builds.
#pragma once

#include <string>

namespace tessimo::web::recorded {

// The document's title.
std::string Title();
// The markup of the body's children, as HTML.
std::string Markup();
// The inline styles as rules: by id, "#Image1{left:4px;...}", for every
// element with one, in the document or not; by place, under `scope`, for an
// element without one ("#Form1[aria-busy] #Label6>:nth-child(2){left:...}").
std::string StyleRules(const std::string& scope);

} // namespace tessimo::web::recorded
