<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quarlo</name>
    <message>
        <source>screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>window capture</source>
        <translation>Fensteraufnahme</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>window.captured</source>
        <translation>Fenster aufgenommen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
</context>
</TS>
