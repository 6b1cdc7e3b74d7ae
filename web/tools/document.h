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
// The inline styles as rules, so that the drawn elements keep them when the
// game takes them over: by id, "#Image1{left:4px;...}", for every element
// with one, in the document or not; by place for an element without one
// ("#Label6>:nth-child(2){left:...}").
std::string StyleRules();

} // namespace tessimo::web::recorded
