<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quarlo</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>general</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>show dock icon</source>
        <translation>In der Taskleiste zeigen</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>Aufnahmen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>app</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message>
        <source>permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>screen.recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>accessibility.description</source>
        <translation>Diese Sitzung gibt Tastendrücke nicht an Quarlo weiter, solange andere Programme im Vordergrund sind. Lege die Aufnahme-Kürzel stattdessen in den Tastatureinstellungen des Desktops fest.</translation>
    </message>
    <message>
        <source>screen.recording.description</source>
        <translation>Diese Sitzung lässt Quarlo den Bildschirm nicht direkt lesen; Aufnahmen laufen über den Bildschirmfoto-Dienst des Desktops.</translation>
    </message>
    <message>
        <source>open.accessibility.settings</source>
        <translation>Tastatureinstellungen öffnen</translation>
    </message>
    <message>
        <source>open.screen.recording.settings</source>
        <translation>Einstellungen der Bildschirmaufnahme öffnen</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Kürzel für Bereichsaufnahme</translation>
    </message>
    <message>
        <source>Window Capture</source>
        <translation>Kürzel für Fensteraufnahme</translation>
    </message>
    <message>
        <source>Click the area above then type the desired key combination</source>
        <translation>Klicke auf das Feld oben und tippe dann die gewünschte Tastenkombination</translation>
    </message>
    <message>
        <source>Configure the shortcut to capture the active window</source>
        <translation>Klicke auf das Feld oben, um das Kürzel für die Fensteraufnahme festzulegen</translation>
    </message>
    <message>
        <source>Modifier-only shortcut</source>
        <translation>Kürzel nur aus Umschalttasten</translation>
    </message>
    <message>
        <source>Enter a key combination</source>
        <translation>Tastenkombination eingeben</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>sound effects</source>
        <translation>Toneffekte</translation>
    </message>
    <message>
        <source>activate sound effects when capturing</source>
        <translation>Bei jeder Aufnahme einen Ton abspielen</translation>
    </message>
    <message>
        <source>capture sound</source>
        <translation>Aufnahmeton</translation>
    </message>
    <message>
        <source>test the sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>choose a sound that will be played each time a capture is made</source>
        <translation>Wähle den Ton, der bei jeder Aufnahme abgespielt wird.</translation>
    </message>
</context>
</TS>
