<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Reset Disposition</source>
        <translation>Reset Disposition</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Open With…</translation>
    </message>
    <message>
        <source>Toggle Sidebar</source>
        <translation>Toggle Sidebar</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>The picture could not be written.</translation>
    </message>
    <message>
        <source>No application was found to open the picture.</source>
        <translation>No application was found to open the picture.</translation>
    </message>
    <message>
        <source>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</source>
        <translation>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</translation>
    </message>
    <message>
        <source>Nothing was saved at %1.</source>
        <translation>Nothing was saved at %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
</context>
</TS>
