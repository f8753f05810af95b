<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>%1 is already taken by another program; Quarlo leaves that shortcut off.</source>
        <translation>%1 is already taken by another program; Quarlo leaves that shortcut off.</translation>
    </message>
    <message>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands "quarlo --capture-area" and "quarlo --capture-window" to keys in your desktop's keyboard settings.</source>
        <translation>Global shortcuts are not available in a Wayland session. Bind the commands "quarlo --capture-area" and "quarlo --capture-window" to keys in your desktop's keyboard settings.</translation>
    </message>
</context>
</TS>
