<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Este archivo no es un documento XML, no se puede abrir.</translation>
    </message>
    <message>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Este archivo se generó con %1, no se puede abrir.</translation>
    </message>
    <message>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Este archivo se generó con la versión incompatible %1, no se puede abrir.</translation>
    </message>
    <message>
        <source>End of document was expected at line %1</source>
        <translation>Se esperaba el final del documento en la línea %1</translation>
    </message>
    <message>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Error: se esperaba el elemento de inicio &lt;%1&gt; en la línea %2.</translation>
    </message>
    <message>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Error: se esperaba el elemento de cierre &lt;/%1&gt; en la línea %2.</translation>
    </message>
    <message>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Número de entradas %1 no válido para el elemento &lt;%2&gt; en la línea %3.</translation>
    </message>
    <message>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Error en la línea %2: se esperaba texto y se obtuvo %1.</translation>
    </message>
    <message>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Error en la línea %2: se esperaba un entero y se obtuvo %1.</translation>
    </message>
</context>
</TS>
