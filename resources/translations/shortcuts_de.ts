<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quarlo</name>
    <message>
        <source>%1 is already taken by another program; Quarlo leaves that shortcut off.</source>
        <translation>%1 ist bereits von einem anderen Programm belegt; Quarlo lässt dieses Tastenkürzel aus.</translation>
    </message>
    <message>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands "quarlo --capture-area" and "quarlo --capture-window" to keys in your desktop's keyboard settings.</source>
        <translation>Globale Tastenkürzel sind in einer Wayland-Sitzung nicht verfügbar. Legen Sie die Befehle „quarlo --capture-area“ und „quarlo --capture-window“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf Tasten.</translation>
    </message>
</context>
</TS>
