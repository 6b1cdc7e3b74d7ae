// Small helpers over the page's values (web/value.h) for building the page:
// elements with a name and a place in client-area pixels, and captions whose
// access key is underlined, as the window shows them.
#pragma once

#include <string>

#include "model/layout.h"
#include "web/value.h"

namespace tessimo::web {

const val& Document();
// A new <tag> with an id (none if empty) and a class, appended to parent.
val Make(const char* tag, val parent, const std::string& id = {}, const char* cls = nullptr);
// The same, not appended: for an element that enters the document later.
val Element(const char* tag, const std::string& id, const std::string& cls);
// While `drawn` is set (the window drawn into the page at build time), Make
// and Element take over its elements instead of making new ones (by id, or
// an element without one by its tag and class under its parent), and Place,
// SetAttribute, HideAtFirst and SetCaption leave them as they were drawn.
void TakeOver(val drawn);
// Whether the game is taking a drawn window over.
bool TakingOver();
// Absolutely placed at a rectangle of the client area (replacing any inline style).
void Place(val element, layout::Pixels rect);
void SetAttribute(val element, const char* name, const std::string& value);
// Hidden until the page is first brought to the Form (a drawn element stays as drawn).
void HideAtFirst(val element);
// 0xC0C0C0 -> "#C0C0C0".
std::string CssColour(unsigned rgb);
// "&OK": the text "OK" with its "O" underlined. Replaces the element's children.
void SetCaption(val element, const std::string& caption);
// "&OK" -> "OK": the caption as it reads.
std::string Plain(const std::string& caption);
// "&OK" -> 'o': the access key in lower case, or 0 for none.
char AccessKey(const std::string& caption);

} // namespace tessimo::web
