// The session bus as the program finds it before Qt starts. Qt's accessibility
// bridge connects to it at once and waits for its answer without a limit; and
// where no address is given, libdbus launches a bus of its own that outlives
// the game.
#pragma once

#include <chrono>

namespace tessimo {

// Leaves DBUS_SESSION_BUS_ADDRESS naming a bus that answers within `patience`,
// or else an address on which connecting fails at once: no bus is launched and
// none is waited for.
void KeepOnlyAnAnsweringSessionBus(std::chrono::milliseconds patience);

} // namespace tessimo
