"""Reads the program's controls as a screen reader does, through AT-SPI, and waits (for a
limited time) until they show what is expected.

    atspi_check.py text APP NAME EXPECTED SECONDS
        an editable text control named NAME holds EXPECTED
    atspi_check.py buttons APP WINDOW BUTTON SECONDS
        the window titled WINDOW has a push button named BUTTON

APP is the application's name on the accessibility bus. Exits 0 when it is so, 1 with what
was seen instead when the time is up.
"""

import sys
import time

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            count = node.childCount
        except Exception:
            continue
        for i in range(count - 1, -1, -1):
            try:
                stack.append(node.getChildAtIndex(i))
            except Exception:
                pass


def text_of(app, name):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TEXT and node.name == name:
            text = node.queryText()
            return text.getText(0, text.characterCount)
    return None


def buttons_of(app, window):
    for node in descendants(app):
        if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and node.name == window:
            return sorted(n.name for n in descendants(node) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    return None


def main():
    what, app_name, name, expected, seconds = sys.argv[1:6]
    deadline = time.monotonic() + float(seconds)
    seen = None
    while True:
        try:
            app = application(app_name)
            if app is not None:
                if what == "text":
                    seen = text_of(app, name)
                    if seen == expected:
                        print(f"{name} holds {seen!r}")
                        return 0
                else:
                    seen = buttons_of(app, name)
                    if seen is not None and expected in seen:
                        print(f"{name} has the buttons {seen}")
                        return 0
        except Exception as error:  # the tree changes while it is read
            seen = f"error: {error}"
        if time.monotonic() > deadline:
            print(f"{what} {name}: expected {expected!r}, saw {seen!r}", file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
