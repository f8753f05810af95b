<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>capture.unavailable.wayland</source>
        <translation>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</translation>
    </message>
    <message>
        <source>capture.unavailable</source>
        <translation>Quarlo finds no way to capture the screen in this session.</translation>
    </message>
    <message>
        <source>capture.noScreen</source>
        <translation>No screen is connected.</translation>
    </message>
</context>
</TS>
