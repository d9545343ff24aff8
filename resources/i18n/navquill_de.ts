<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Diese Datei ist kein XML-Dokument, sie kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Diese Datei wurde mit %1 erstellt, sie kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Diese Datei wurde mit der inkompatiblen Version %1 erstellt, sie kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>End of document was expected at line %1</source>
        <translation>Ende des Dokuments in Zeile %1 erwartet</translation>
    </message>
    <message>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Fehler: Startelement &lt;%1&gt; in Zeile %2 erwartet!</translation>
    </message>
    <message>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Fehler: Endelement &lt;/%1&gt; in Zeile %2 erwartet!</translation>
    </message>
    <message>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Ungültige Listenanzahl %1 für Element &lt;%2&gt; in Zeile %3!</translation>
    </message>
    <message>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Fehler in Zeile %2: Zeichenkette erwartet, %1 erhalten!</translation>
    </message>
    <message>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Fehler in Zeile %2: Ganzzahl erwartet, %1 erhalten!</translation>
    </message>
</context>
</TS>
