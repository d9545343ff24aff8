<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Point</name>
    <message>
        <location filename="../../items/point.cpp" line="38"/>
        <source>Region %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="40"/>
        <source>enroute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="40"/>
        <source>attached to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="272"/>
        <source>ARC Center Fix Waypoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="273"/>
        <source>Combined Named Intersection and RNAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="274"/>
        <source>Unnamed Charted Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="275"/>
        <source>Middle Marker as Waypoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="276"/>
        <source>NDB Navaid as Waypoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="277"/>
        <source>Outer Marker as Waypoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="278"/>
        <source>Named Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="279"/>
        <source>RNAV Waypoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="282"/>
        <source>Final Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="283"/>
        <source>Initial and Final Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="284"/>
        <source>Final Approach Course Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="285"/>
        <source>Intermediate Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="286"/>
        <source>Off-Route Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="287"/>
        <source>Initial Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="288"/>
        <source>Final Approach Course Fix at Initial Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="289"/>
        <source>Final Approach Course Fix at Intermediate Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="290"/>
        <source>Missed Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="291"/>
        <source>Initial Approach Fix and Missed Approach Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="292"/>
        <source>Oceanic Entry/Exit Waypoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="293"/>
        <source>Unnamed Stepdown Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="294"/>
        <source>Named Stepdown Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="295"/>
        <source>FIR/UIR or Controlled Airspace Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="296"/>
        <source>Latitude/Longitude Intersection Full Degree of Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="297"/>
        <source>Latitude/Longitude Intersection Half Degree of Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="300"/>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="301"/>
        <source>STAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="302"/>
        <source>Approach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="303"/>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="338"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="341"/>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="342"/>
        <source>UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="343"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="345"/>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="347"/>
        <source>FIX type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="348"/>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="348"/>
        <source>enroute (no terminal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="350"/>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="351"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="35"/>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Este archivo no es un documento XML, no se puede abrir.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="44"/>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Este archivo se generó con %1, no se puede abrir.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="48"/>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Este archivo se generó con la versión incompatible %1, no se puede abrir.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="61"/>
        <source>End of document was expected at line %1</source>
        <translation>Se esperaba el final del documento en la línea %1</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="72"/>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Error: se esperaba el elemento de inicio &lt;%1&gt; en la línea %2.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="81"/>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Error: se esperaba el elemento de cierre &lt;/%1&gt; en la línea %2.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="96"/>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Número de entradas %1 no válido para el elemento &lt;%2&gt; en la línea %3.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="128"/>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Error en la línea %2: se esperaba texto y se obtuvo %1.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="138"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="150"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="161"/>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Error en la línea %2: se esperaba un entero y se obtuvo %1.</translation>
    </message>
    <message>
        <location filename="../../items/region.cpp" line="32"/>
        <source>Unknown region</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Segment</name>
    <message>
        <location filename="../../items/segment.cpp" line="141"/>
        <source>LOW (Victor) enroute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="143"/>
        <source>HIGH (Jet) enroute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="145"/>
        <source>TRACK route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="147"/>
        <source>Procedure route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="149"/>
        <source>DRCT direct route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="159"/>
        <location filename="../../items/segment.cpp" line="186"/>
        <source>no restriction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="161"/>
        <source>backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="163"/>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="219"/>
        <source>Route %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="220"/>
        <source>Segment from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="222"/>
        <source>UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="223"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="225"/>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="227"/>
        <source>Flight level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="228"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="231"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="235"/>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XpConnect</name>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="119"/>
        <source>Connecting to X-Plane...</source>
        <translation>Conectando con X-Plane...</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="137"/>
        <source>Cannot connected to X-Plane!... check settings</source>
        <translation>¡No se puede conectar con X-Plane!... revise los ajustes</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="139"/>
        <source>Disconnected from X-Plane</source>
        <translation>Desconectado de X-Plane</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="169"/>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="170"/>
        <source>Simulator beacon</source>
        <translation>Baliza del simulador</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="172"/>
        <source>Heading</source>
        <translation>Rumbo</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="173"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="175"/>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="176"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="181"/>
        <source>Vertical speed</source>
        <translation>Velocidad vertical</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="182"/>
        <source>Fuel on board</source>
        <translation>Combustible a bordo</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="269"/>
        <source>Connected to X-Plane</source>
        <translation>Conectado con X-Plane</translation>
    </message>
</context>
</TS>
