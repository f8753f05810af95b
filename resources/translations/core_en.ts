<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
</context>
</TS>
