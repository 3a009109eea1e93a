#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""A bare WebKitGTK browser for WebKitWebDriver (its webkitgtk:browserOptions
binary): one undecorated window per page, so the window's size is the page's
viewport to the pixel, as on a phone; the engine's console goes to stdout,
one message a line.

Options after the driver's --automation: --store=FOLDER (where the pages
keep their data), --private (an ephemeral store, as a private window keeps),
--zoom=FACTOR (the visitor's page zoom), --minimum-font-size=PX (the
visitor's smallest text), --no-javascript, --no-wasm, --user-script=FILE (a
script every page runs before its own, as a test's listener)."""

import os
import sys
import tempfile
import tty

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gdk, GLib, Gtk, WebKit2  # noqa: E402

options = dict(arg[2:].partition("=")[::2] for arg in sys.argv[1:] if arg.startswith("--"))

# Before the engine starts its web processes, which write the console to our
# stdout: through a terminal of our own, so that each message comes out as it
# is written rather than when a buffer fills.
out = os.dup(1)
relay, terminal = os.openpty()
tty.setraw(terminal)
os.dup2(terminal, 1)


def relayed(fd, _condition):
    try:
        os.write(out, os.read(fd, 65536))
    except OSError:
        return False
    return True


GLib.io_add_watch(relay, GLib.IO_IN, relayed)

# JavaScriptCore reads its options from the environment.
if "no-wasm" in options:
    os.environ["JSC_useWasm"] = "false"

if "private" in options:
    data = WebKit2.WebsiteDataManager.new_ephemeral()
else:
    # A store for this run only (--store=FOLDER, else a new folder): what one page
    # stores, the next page of the run finds.
    folder = options.get("store") or tempfile.mkdtemp(prefix="dorvane-webkit-")
    data = WebKit2.WebsiteDataManager(base_data_directory=folder, base_cache_directory=folder)
context = WebKit2.WebContext.new_with_website_data_manager(data)
context.set_automation_allowed(True)

settings = WebKit2.Settings()
settings.set_enable_write_console_messages_to_stdout(True)
settings.set_enable_javascript("no-javascript" not in options)
if "minimum-font-size" in options:
    settings.set_minimum_font_size(int(options["minimum-font-size"]))
zoom = float(options.get("zoom", "1"))
content = WebKit2.UserContentManager()
if options.get("user-script"):
    with open(options["user-script"], encoding="utf-8") as f:
        content.add_script(WebKit2.UserScript(f.read(), WebKit2.UserContentInjectedFrames.TOP_FRAME,
                                              WebKit2.UserScriptInjectionTime.START, None, None))


def new_view(_session):
    view = WebKit2.WebView(web_context=context, settings=settings, user_content_manager=content,
                           is_controlled_by_automation=True)
    view.set_zoom_level(zoom)
    window = Gtk.Window()
    window.set_decorated(False)
    window.set_default_size(1024, 768)
    window.add(view)
    view.connect("close", lambda _view: window.destroy())
    window.show_all()
    # With no window manager to hand it over, the window takes the keyboard's focus itself, as
    # a visitor's front window has it (the page's :focus and document.hasFocus() follow it).
    window.connect("map-event", lambda w, _event: w.get_window().focus(Gdk.CURRENT_TIME))
    return view


def started(_context, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("dorvane-webkit-browser")
    info.set_version(*[WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version()])
    session.set_application_info(info)
    session.connect("create-web-view", new_view)


context.connect("automation-started", started)
Gtk.main()
