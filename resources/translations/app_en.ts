<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>window capture</source>
        <translation>Window Capture</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>window.captured</source>
        <translation>Window captured</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Capture failed</translation>
    </message>
</context>
</TS>
