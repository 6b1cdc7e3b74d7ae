#!/usr/bin/python3
"""The desktop entry says StartupNotify=true, so the game must end the launch
feedback itself: started with DESKTOP_STARTUP_ID, it sends the X11 startup
notification "remove: ID=..." once its window is up (the launcher's
spinning cursor stops then).

    startup_notify_test.py PROGRAM

Runs PROGRAM under a private Xvfb until its first paint (then its window is
closed, first_paint.py) and collects the _NET_STARTUP_INFO messages sent to
the root window meanwhile.
"""
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import first_paint  # noqa: E402
import testing  # noqa: E402
from xsession import XSession  # noqa: E402

STARTUP_ID = "tessimo-startup-check_TIME0"


def listen(session_env):
    """The startup-notification messages sent to the root while the game runs."""
    from Xlib import X, display as xdisplay
    display = session_env["DISPLAY"]
    conn = xdisplay.Display(display)
    root = conn.screen().root
    root.change_attributes(event_mask=X.PropertyChangeMask)
    begin = conn.intern_atom("_NET_STARTUP_INFO_BEGIN")
    more = conn.intern_atom("_NET_STARTUP_INFO")
    conn.sync()
    env = dict(session_env, DESKTOP_STARTUP_ID=STARTUP_ID, QT_QPA_PLATFORM="xcb")
    game = first_paint.run([sys.argv[1]], env)
    if not game.ok:
        sys.exit(f"the game {game.fault}")
    conn.sync()  # everything the game sent before it ended is here now
    messages, text = [], b""
    while conn.pending_events():
        event = conn.next_event()
        if event.type != X.ClientMessage or event.client_type not in (begin, more):
            continue
        if event.client_type == begin:
            text = b""
        text += bytes(event.data[1])  # 20 bytes a message, the last ended by NUL
        if b"\0" in text:
            messages.append(text.split(b"\0")[0].decode())
            text = b""
    return messages


def main():
    testing.require(Xlib="python3-xlib")
    with XSession() as session:
        messages = listen(session.env)
    print(f"startup notifications: {messages}")
    if not any(m.startswith("remove:") and f'ID={STARTUP_ID}' in m for m in messages):
        sys.exit(f"no 'remove: ID={STARTUP_ID}' message")


if __name__ == "__main__":
    main()
