#!/usr/bin/python3
"""A stand-in for a desktop's status area on a private session bus, for the tests.

  fake_status_host.py serve RECORD   owns org.kde.StatusNotifierWatcher and writes each registered
                                     item ("<bus name> <object path>") as a line of RECORD
  fake_status_host.py menu RECORD    prints the labels of the last registered item's menu
  fake_status_host.py click RECORD LABEL
                                     sends the menu item with that label a click, as a host does
  fake_status_host.py middle RECORD  the host's secondary (middle-click) activation
  fake_status_host.py render RECORD SECONDS
                                     opens the item's menu the way a panel draws it (a GTK menu
                                     built from what the item exports) for a screenshot
"""
import sys
import time

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def serve(record):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()

    class Watcher(dbus.service.Object):
        def __init__(self):
            super().__init__(bus, "/StatusNotifierWatcher")
            self.items = []

        @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
        def RegisterStatusNotifierItem(self, service, sender=None):
            # An item gives its object path (or its bus name); the caller is the bus name.
            path = service if service.startswith("/") else "/StatusNotifierItem"
            name = sender if service.startswith("/") else service
            self.items.append(f"{name}{path}")
            with open(record, "a") as f:
                f.write(f"{name} {path}\n")
            self.StatusNotifierItemRegistered(f"{name}{path}")

        @dbus.service.method(WATCHER, in_signature="s")
        def RegisterStatusNotifierHost(self, service):
            pass

        @dbus.service.signal(WATCHER, signature="s")
        def StatusNotifierItemRegistered(self, service):
            pass

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
        def Get(self, interface, prop):
            return self.GetAll(interface)[prop]

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
        def GetAll(self, interface):
            return {
                "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0),
            }

    watcher = Watcher()
    name = dbus.service.BusName(WATCHER, bus)  # noqa: F841 (held while serving)
    open(record, "a").close()
    GLib.MainLoop().run()


def last_item(record):
    with open(record) as f:
        lines = [line.split() for line in f if line.strip()]
    if not lines:
        sys.exit("no item registered")
    return lines[-1]


def menu_of(bus, record):
    name, path = last_item(record)
    item = bus.get_object(name, path)
    menu_path = item.Get(ITEM, "Menu", dbus_interface=dbus.PROPERTIES_IFACE)
    return dbus.Interface(bus.get_object(name, menu_path), MENU)


def entries(menu):
    _, layout = menu.GetLayout(0, -1, ["label", "type"])
    found = []

    def walk(node):
        ident, props, children = node
        if ident != 0:
            if props.get("type") == "separator":
                found.append((int(ident), "-"))
            else:
                found.append((int(ident), str(props.get("label", ""))))
        for child in children:
            walk(child)

    walk(layout)
    return found


def render(items, seconds):
    import gi

    gi.require_version("Gtk", "3.0")
    from gi.repository import GLib, Gtk

    menu = Gtk.Menu()
    for _, label in items:
        menu.append(Gtk.SeparatorMenuItem() if label == "-" else Gtk.MenuItem(label=label))
    menu.show_all()
    menu.popup(None, None, None, None, 0, Gtk.get_current_event_time())
    GLib.timeout_add(int(seconds * 1000), Gtk.main_quit)
    Gtk.main()


def main():
    command, record = sys.argv[1], sys.argv[2]
    if command == "serve":
        serve(record)
        return
    bus = dbus.SessionBus()
    if command == "menu":
        for _, label in entries(menu_of(bus, record)):
            print(label)
    elif command == "click":
        menu = menu_of(bus, record)
        ids = [ident for ident, label in entries(menu) if label == sys.argv[3]]
        if not ids:
            sys.exit(f"no menu item {sys.argv[3]!r}")
        try:
            menu.Event(ids[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())))
        except dbus.exceptions.DBusException as error:
            # A click that ends the program ("退出") may end it before its answer is sent: the
            # caller checks that it ended.
            if error.get_dbus_name() != "org.freedesktop.DBus.Error.NoReply":
                raise
    elif command == "middle":
        name, path = last_item(record)
        dbus.Interface(bus.get_object(name, path), ITEM).SecondaryActivate(0, 0)
    elif command == "render":
        render(entries(menu_of(bus, record)), float(sys.argv[3]))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
