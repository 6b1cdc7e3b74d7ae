"""Waiting in tests for something to come about, within a time limit, without
fixed sleeps: a condition is tried again and again until it holds."""
import time


def wait_for(condition, timeout, interval=0.1):
    """Calls condition() until it gives a true value and returns that value;
    None once timeout seconds have passed without one."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)
