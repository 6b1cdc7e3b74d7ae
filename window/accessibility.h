// What assistive technology is told about Form1: the tiles named by their
// portraits ("König") and described by the digit they enter ("Ziffer 1"), as
// the legend under them gives it; roles for the tiles and the slots (whose
// names follow the Form, window/sync.cpp); and labels that expose no text
// while they are hidden, so that the hidden number cannot be read before the
// game shows it. And what a screen reader is told after an event.
#pragma once

#include <QMenu>
#include <QWidget>
#include <array>
#include <string>

#include "window/controls.h"

namespace tessimo {

// Names and descriptions of the tiles and labels; installs the accessibility factory
// for Form1's labels and picture boxes once per program.
void MakeAccessible(const Controls& controls);

// With a screen reader Qt's accessibility bridge hands each key on only once
// the reader has seen it, so the Alt press of Alt+S can come after the menu
// it opened, and Qt closes a menu on Alt: the menu takes no Alt press so late.
void KeepOpenOnLateAlt(QMenu& menu);

// Tells a screen reader a sentence without showing anything: a notification
// of no size in a status line of no size, shown anew with each sentence.
// Orca reads a notification out when it shows, whatever has the focus, and
// a status line's without naming its role; Qt 6.4 has no call to announce.
// Orca reads the sentence a while after it is told, so a few notifications
// take turns: one told again too soon would have lost its sentence.
class Announcer {
  public:
    explicit Announcer(QWidget& surface);

    void Say(const std::string& sentence);

  private:
    std::array<QWidget*, 4> notes_{};
    std::size_t next_ = 0;
};

} // namespace tessimo
