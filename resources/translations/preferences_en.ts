<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>show dock icon</source>
        <translation>Show in the taskbar</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>Copy captures to the clipboard</translation>
    </message>
    <message>
        <source>about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>app</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message>
        <source>permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>accessibility</source>
        <translation>Global shortcuts</translation>
    </message>
    <message>
        <source>screen.recording</source>
        <translation>Screen capture</translation>
    </message>
    <message>
        <source>allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>accessibility.description</source>
        <translation>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop's keyboard settings instead.</translation>
    </message>
    <message>
        <source>screen.recording.description</source>
        <translation>This session does not let Quarlo read the screen directly; captures go through the desktop's own screenshot service.</translation>
    </message>
    <message>
        <source>open.accessibility.settings</source>
        <translation>Open keyboard settings</translation>
    </message>
    <message>
        <source>open.screen.recording.settings</source>
        <translation>Open screen capture settings</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Area capture shortcut</translation>
    </message>
    <message>
        <source>Window Capture</source>
        <translation>Window capture shortcut</translation>
    </message>
    <message>
        <source>Click the area above then type the desired key combination</source>
        <translation>Click the box above, then type the key combination you want</translation>
    </message>
    <message>
        <source>Configure the shortcut to capture the active window</source>
        <translation>Click the box above to set the shortcut that captures a window</translation>
    </message>
    <message>
        <source>Modifier-only shortcut</source>
        <translation>Modifier-only shortcut</translation>
    </message>
    <message>
        <source>Enter a key combination</source>
        <translation>Enter a key combination</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>sound effects</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>activate sound effects when capturing</source>
        <translation>Play a sound when a capture is made</translation>
    </message>
    <message>
        <source>capture sound</source>
        <translation>Capture sound</translation>
    </message>
    <message>
        <source>test the sound</source>
        <translation>Play the sound</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>choose a sound that will be played each time a capture is made</source>
        <translation>Choose the sound played each time a capture is made.</translation>
    </message>
</context>
</TS>
