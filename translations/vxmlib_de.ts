<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BookmarkManagerBase</name>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Unfiled</source>
        <translation>Ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>IconSelector</name>
    <message>
        <source>Select Icon</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewDirectoryDialog</name>
    <message>
        <source>Directory Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QListView</name>
    <message>
        <source>My PDA</source>
        <translation>Mein PDA</translation>
    </message>
</context>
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
<context>
    <name>RenameDialogBase</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SFileListView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechte</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfung</translation>
    </message>
</context>
<context>
    <name>StandartDirectoryDialog</name>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Standard Directories</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Not saved: %1

A line break in a title or path, or a blank at either end of a path, does not read back.</source>
        <translation>Nicht gespeichert: %1

Ein Zeilenumbruch in einem Titel oder Pfad oder ein Leerzeichen am Anfang oder Ende eines Pfades lässt sich nicht wieder lesen.</translation>
    </message>
    <message>
        <source>This folder cannot be a standard directory: a line break in its path, or a blank at either end, does not read back.</source>
        <translation>Dieser Ordner kann kein Standardordner sein: Ein Zeilenumbruch in seinem Pfad oder ein Leerzeichen an seinem Anfang oder Ende lässt sich nicht wieder lesen.</translation>
    </message>
</context>
<context>
    <name>StandartDirectoryDialogBase</name>
    <message>
        <source>Standard Directories</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
</context>
<context>
    <name>VxAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Namen sortieren</translation>
    </message>
    <message>
        <source>Sort by Size</source>
        <translation>Nach Größe sortieren</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message>
        <source>Unsorted</source>
        <translation>Unsortiert</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show Dirs</source>
        <translation>Ordner anzeigen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Folder creation failed!</source>
        <translation>Der Ordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>This folder cannot be bookmarked: a line break or &quot;;&quot; in its path would not read back.</source>
        <translation>Dieser Ordner kann kein Lesezeichen werden: Ein Zeilenumbruch oder „;“ in seinem Pfad ließe sich nicht wieder lesen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>VxFileView</name>
    <message>
        <source>Add to Documents</source>
        <translation>Zu den Dokumenten hinzufügen</translation>
    </message>
    <message>
        <source>Open in </source>
        <translation>Öffnen mit </translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>View as text</source>
        <translation>Als Text anzeigen</translation>
    </message>
</context>
<context>
    <name>VxmDialog</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>VxmMainWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
</context>
</TS>
