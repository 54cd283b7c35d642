<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Out of Space</source>
        <translation>Kein Speicherplatz</translation>
    </message>
    <message>
        <source>There was a problem creating
Configuration Information 
for this program.

Please free up some space and
try again.</source>
        <translation>Die Einstellungen für dieses
Programm konnten nicht
angelegt werden.

Bitte schaffen Sie Platz und
versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
