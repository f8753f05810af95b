<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quarlo</name>
    <message>
        <source>capture.unavailable.wayland</source>
        <translation>Quarlo kann in dieser Wayland-Sitzung keine Bildschirmaufnahme machen: kein Bildschirmfoto-Dienst des Desktops hat geantwortet. Installieren Sie xdg-desktop-portal und das Portal-Backend Ihres Desktops (xdg-desktop-portal-gnome, -kde oder -wlr).</translation>
    </message>
    <message>
        <source>capture.unavailable</source>
        <translation>Quarlo findet in dieser Sitzung keinen Weg, den Bildschirm aufzunehmen.</translation>
    </message>
    <message>
        <source>capture.noScreen</source>
        <translation>Kein Bildschirm ist angeschlossen.</translation>
    </message>
</context>
</TS>
