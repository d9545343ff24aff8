<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="10"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="40"/>
        <source>Version %1 %2</source>
        <translation>Version %1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="45"/>
        <source>This program is for flight simulation only, never for real-world navigation.</source>
        <translation>Dieses Programm dient nur der Flugsimulation, niemals der realen Navigation.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="50"/>
        <source>This software uses the following tools:
- Qt framework under the LGPL license
- FontAwesome icons under CC BY 4.0 license
- Maps: OpenStreetMap, Stadiamaps, CartoDB, ESRI</source>
        <translation>Diese Software verwendet folgende Werkzeuge:
- Qt-Framework unter der LGPL-Lizenz
- FontAwesome-Symbole unter der Lizenz CC BY 4.0
- Karten: OpenStreetMap, Stadiamaps, CartoDB, ESRI</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="59"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AirSpeedHelper</name>
    <message>
        <location filename="../../qml/component/AirSpeedHelper.qml" line="17"/>
        <source>IAS %1kts </source>
        <translation>IAS %1kts </translation>
    </message>
</context>
<context>
    <name>AiracMismatchDialog</name>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="13"/>
        <source>AIRAC cycle mismatch</source>
        <translation>Abweichender AIRAC-Zyklus</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="23"/>
        <source>The Navquill database has AIRAC cycle %1, but your X-Plane installation uses cycle %2.

Open the database dialog to update the database.</source>
        <translation>Die Navquill-Datenbank hat den AIRAC-Zyklus %1, Ihre X-Plane-Installation verwendet aber den Zyklus %2.

Öffnen Sie den Datenbankdialog, um die Datenbank zu aktualisieren.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="31"/>
        <source>Open database...</source>
        <translation>Datenbank öffnen...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="39"/>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>AirplaneContextMenu</name>
    <message>
        <location filename="../../qml/menu/AirplaneContextMenu.qml" line="7"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/AirplaneContextMenu.qml" line="15"/>
        <source>Moving map</source>
        <translation>Moving Map</translation>
    </message>
</context>
<context>
    <name>AirplaneDialog</name>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="34"/>
        <source>Manage airplanes</source>
        <translation>Flugzeuge verwalten</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="350"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="358"/>
        <source>Airplane files (*.apxml)</source>
        <translation>Flugzeugdateien (*.apxml)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="358"/>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="365"/>
        <source>Error during import/export</source>
        <translation>Fehler beim Import/Export</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="408"/>
        <source>Airplane list</source>
        <translation>Flugzeugliste</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="449"/>
        <source>Create a new empty airplane</source>
        <translation>Neues leeres Flugzeug anlegen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="455"/>
        <source>Remove the selected airplane</source>
        <translation>Ausgewähltes Flugzeug entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="462"/>
        <source>Import an airplane from file</source>
        <translation>Flugzeug aus Datei importieren</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="468"/>
        <source>Export the selected airplane to file</source>
        <translation>Ausgewähltes Flugzeug in Datei exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="487"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="512"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="490"/>
        <source>Performance</source>
        <translation>Flugleistungen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="493"/>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="496"/>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="518"/>
        <source>ICAO</source>
        <translation>ICAO</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="524"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="529"/>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="537"/>
        <source>Max passengers</source>
        <translation>Max. Passagiere</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="548"/>
        <source>Maximum number of passengers in the airplane</source>
        <translation>Höchstzahl der Passagiere an Bord</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="553"/>
        <source>Max cargo</source>
        <translation>Max. Fracht</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="562"/>
        <source>Available cargo payload when the airplane contains all the passengers</source>
        <translation>Verfügbare Frachtzuladung bei voller Passagierbesetzung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="567"/>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="571"/>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="580"/>
        <source>Empty operational weight (OEW)</source>
        <translation>Betriebsleermasse (OEW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="583"/>
        <source>Max. zero-fuel</source>
        <translation>Max. ohne Kraftst.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="592"/>
        <source>Maximum weight without fuel (MZFW)</source>
        <translation>Höchstzulässige Masse ohne Kraftstoff (MZFW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="595"/>
        <source>Max. takeoff</source>
        <translation>Max. Start</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="604"/>
        <source>Maximum takeoff weight (MTOW)</source>
        <translation>Höchstzulässige Startmasse (MTOW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="607"/>
        <source>Max. landing</source>
        <translation>Max. Landung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="616"/>
        <source>Maximum landing weight (MLW)</source>
        <translation>Höchstzulässige Landemasse (MLW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="621"/>
        <source>Takeoff</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="625"/>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="634"/>
        <source>Takeoff safety speed (kts)</source>
        <translation>Sicherheitsstartgeschwindigkeit (kts)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="637"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="667"/>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="646"/>
        <source>Minimum runway length for takeoff (meters)</source>
        <translation>Mindestpistenlänge für den Start (Meter)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="651"/>
        <source>Landing</source>
        <translation>Landung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="655"/>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="664"/>
        <source>Indicated airspeed at the runway threshold (kts)</source>
        <translation>Angezeigte Fluggeschwindigkeit an der Pistenschwelle (kts)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="676"/>
        <source>Minimum runway length for landing (meters)</source>
        <translation>Mindestpistenlänge für die Landung (Meter)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="685"/>
        <source>Cruise</source>
        <translation>Reiseflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="689"/>
        <source>Ceiling</source>
        <translation>Gipfelhöhe</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="698"/>
        <source>Maximum allowed cruise level</source>
        <translation>Höchste zulässige Reiseflughöhe</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="702"/>
        <source>Maximum TAS</source>
        <translation>Max. TAS</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="711"/>
        <source>Maximal true air-speed at ceiling level</source>
        <translation>Höchste wahre Eigengeschwindigkeit in Gipfelhöhe</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="722"/>
        <source>Initial climb</source>
        <translation>Anfangssteigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="726"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="756"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="788"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="818"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="735"/>
        <source>Indicated air-speed (IAS) for initial climb</source>
        <translation>Angezeigte Fluggeschwindigkeit (IAS) im Anfangssteigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="738"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="768"/>
        <source>ROC</source>
        <translation>Steigrate</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="747"/>
        <source>Rate for initial climb</source>
        <translation>Steigrate im Anfangssteigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="752"/>
        <source>Climb</source>
        <translation>Steigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="765"/>
        <source>Indicated air-speed for climb</source>
        <translation>Angezeigte Fluggeschwindigkeit im Steigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="777"/>
        <source>Rate of climb</source>
        <translation>Steigrate</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="784"/>
        <source>Descent</source>
        <translation>Sinkflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="797"/>
        <source>Indicated air-speed for descent</source>
        <translation>Angezeigte Fluggeschwindigkeit im Sinkflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="800"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="830"/>
        <source>ROD</source>
        <translation>Sinkrate</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="809"/>
        <source>Rate of descent</source>
        <translation>Sinkrate</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="814"/>
        <source>Approach</source>
        <translation>Anflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="827"/>
        <source>Indicated air-speed for approach</source>
        <translation>Angezeigte Fluggeschwindigkeit im Anflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="839"/>
        <source>Rate of descent for approach</source>
        <translation>Sinkrate im Anflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="851"/>
        <source>Operational fuel</source>
        <translation>Betriebskraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="855"/>
        <source>Taxi</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="864"/>
        <source>Burned fuel during taxi</source>
        <translation>Verbrauchter Kraftstoff beim Rollen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="867"/>
        <source>Climb flow</source>
        <translation>Verbrauch Steigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="876"/>
        <source>Burned fuel per hour during climb</source>
        <translation>Kraftstoffverbrauch pro Stunde im Steigflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="879"/>
        <source>Cruise flow</source>
        <translation>Verbrauch Reiseflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="888"/>
        <source>Burned fuel per hour during cruise</source>
        <translation>Kraftstoffverbrauch pro Stunde im Reiseflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="891"/>
        <source>Descent flow</source>
        <translation>Verbrauch Sinkflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="900"/>
        <source>Burned fuel per hour during descent</source>
        <translation>Kraftstoffverbrauch pro Stunde im Sinkflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="905"/>
        <source>Additional fuel</source>
        <translation>Zusatzkraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="909"/>
        <source>Alternate flow</source>
        <translation>Verbrauch Ausweichflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="918"/>
        <source>Burned fuel per hour to reach alternate airport from the missed approach point</source>
        <translation>Kraftstoffverbrauch pro Stunde vom Fehlanflugpunkt zum Ausweichflughafen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="921"/>
        <source>Contingency</source>
        <translation>Contingency</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="930"/>
        <source>Contigency fuel additional enroute fuel consumption caused by wind or routing changes.</source>
        <translation>Contingency: Kraftstoff für unvorhergesehenen Mehrverbrauch auf der Strecke durch Wind oder Routenänderungen.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="933"/>
        <source>Extra reserve</source>
        <translation>Extrakraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="942"/>
        <source>Fuel added at the discretion of the Captain or the dispatcher</source>
        <translation>Kraftstoff, der nach Ermessen des Kommandanten oder des Flugdienstberaters hinzugefügt wird</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="945"/>
        <source>Final reserve</source>
        <translation>Endreserve</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="954"/>
        <source>Final reserve fuel is the minimum fuel required to fly for 30 minutes</source>
        <translation>Die Endreserve ist der Mindestkraftstoff für 30 Minuten Flug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="959"/>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="963"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="979"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="993"/>
        <source>Fuel capacity</source>
        <translation>Tankinhalt</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1002"/>
        <source>Total capacity of the airplane tanks</source>
        <translation>Gesamtfassungsvermögen der Flugzeugtanks</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1011"/>
        <source>Registration</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1017"/>
        <source>Airplane registration</source>
        <translation>Luftfahrzeugkennzeichen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1027"/>
        <source>Equipments</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1033"/>
        <source>Airplane equipment</source>
        <translation>Flugzeugausrüstung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1041"/>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1051"/>
        <source>More information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1055"/>
        <source>Aircraft registration</source>
        <translation>Luftfahrzeugkennzeichen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1062"/>
        <source>Equipment codes</source>
        <translation>Ausrüstungscodes</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1079"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AirplaneHelper</name>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="14"/>
        <source>Airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="34"/>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="47"/>
        <source>Load factor %1%</source>
        <translation>Auslastung %1 %</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="60"/>
        <source>Load factor (percentage) utilizing available passenger or cargo capacity</source>
        <translation>Auslastung (in Prozent) der verfügbaren Passagier- oder Frachtkapazität</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="68"/>
        <source>Cruise</source>
        <translation>Reiseflug</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="85"/>
        <source>Cruise flight level</source>
        <translation>Reiseflugfläche</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="90"/>
        <source>TAS</source>
        <translation>TAS</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="105"/>
        <source>Cruise True Air Speed</source>
        <translation>Wahre Eigengeschwindigkeit im Reiseflug</translation>
    </message>
</context>
<context>
    <name>AirplaneListModel</name>
    <message>
        <location filename="../../airplane/airplanelistmodel.cpp" line="439"/>
        <source>No airplane selected to be exported!</source>
        <translation>Kein Flugzeug zum Exportieren ausgewählt!</translation>
    </message>
</context>
<context>
    <name>AirplanesMenu</name>
    <message>
        <location filename="../../qml/menu/AirplanesMenu.qml" line="7"/>
        <source>Airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <location filename="../../qml/menu/AirplanesMenu.qml" line="31"/>
        <source>Manage airplanes...</source>
        <translation>Flugzeuge verwalten...</translation>
    </message>
</context>
<context>
    <name>Airport</name>
    <message>
        <location filename="../../items/airport.cpp" line="94"/>
        <source>Airport %1</source>
        <translation>Flughafen %1</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="97"/>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="98"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="99"/>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="100"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="115"/>
        <source>METAR</source>
        <translation>METAR</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="116"/>
        <source>Loading METAR...</source>
        <translation>METAR wird geladen...</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="128"/>
        <source>Runway</source>
        <translation>Piste</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="136"/>
        <source>Air Traffic Control (ATC)</source>
        <translation>Flugsicherung (ATC)</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="138"/>
        <source>No ATCs for %1</source>
        <translation>Keine ATC-Frequenzen für %1</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="145"/>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="156"/>
        <source>SID/STAR procedures</source>
        <translation>SID/STAR-Verfahren</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="158"/>
        <source>No procedures for %1</source>
        <translation>Keine Verfahren für %1</translation>
    </message>
</context>
<context>
    <name>Atc</name>
    <message>
        <location filename="../../items/atc.cpp" line="14"/>
        <source>AWOS, ASOS, ATIS</source>
        <translation>AWOS, ASOS, ATIS</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="16"/>
        <source>Unicom, CTAF, Radio</source>
        <translation>Unicom, CTAF, Radio</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="18"/>
        <source>Clearance delivery</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="20"/>
        <source>Ground</source>
        <translation>Rollkontrolle</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="22"/>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="24"/>
        <source>Approach</source>
        <translation>Anflug</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="26"/>
        <source>Departure</source>
        <translation>Abflug</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="28"/>
        <source>Unkown ATC type</source>
        <translation>Unbekannter ATC-Typ</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="34"/>
        <source>%1MHz</source>
        <translation>%1MHz</translation>
    </message>
</context>
<context>
    <name>ConnectMenuItem</name>
    <message>
        <location filename="../../qml/menu/ConnectMenuItem.qml" line="5"/>
        <source>Connect to simulator</source>
        <translation>Mit Simulator verbinden</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../../database/databasefile.cpp" line="114"/>
        <source>Uncompressing database...</source>
        <translation>Datenbank wird entpackt...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="160"/>
        <source>Loading points...</source>
        <translation>Punkte werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="166"/>
        <source>Loading procedures...</source>
        <translation>Verfahren werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="171"/>
        <source>Loading segments...</source>
        <translation>Segmente werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="176"/>
        <source>Loading runways...</source>
        <translation>Pisten werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="184"/>
        <source>Loading aiport boundaries...</source>
        <translation>Flughafengrenzen werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="189"/>
        <source>Loading taxiways...</source>
        <translation>Rollwege werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="199"/>
        <source>Loading ground paintings...</source>
        <translation>Bodenmarkierungen werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="204"/>
        <source>Loading taxi names...</source>
        <translation>Rollwegnamen werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="209"/>
        <source>Loading startup points...</source>
        <translation>Abstellpositionen werden geladen...</translation>
    </message>
</context>
<context>
    <name>DatabaseDialog</name>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="20"/>
        <source>Navigation database</source>
        <translation>Navigationsdatenbank</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="49"/>
        <source>Database file deleted</source>
        <translation>Datenbankdatei gelöscht</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="112"/>
        <source>Please choose path to X-Plane installation</source>
        <translation>Bitte den Ordner der X-Plane-Installation wählen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="125"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="132"/>
        <source>%1 needs a navigation database to display the map and plan flights. Choose the source for the database between:</source>
        <translation>%1 braucht für Karte und Flugplanung eine Navigationsdatenbank. Wählen Sie deren Quelle:</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="133"/>
        <source>&lt;b&gt;Server:&lt;/b&gt; download the default AIRAC included with %1.</source>
        <translation>&lt;b&gt;Server:&lt;/b&gt; das mit %1 gelieferte Standard-AIRAC herunterladen.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="134"/>
        <source>&lt;b&gt;X-Plane:&lt;/b&gt; import the navigation data installed in your X-Plane folder.</source>
        <translation>&lt;b&gt;X-Plane:&lt;/b&gt; die in Ihrem X-Plane-Ordner installierten Navigationsdaten importieren.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="135"/>
        <source>To use the latest AIRAC cycle, get it from </source>
        <translation>Den aktuellen AIRAC-Zyklus erhalten Sie bei </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="136"/>
        <source> or another provider.</source>
        <translation> oder einem anderen Anbieter.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="142"/>
        <source>Database source</source>
        <translation>Datenbankquelle</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="150"/>
        <source>Download the default database from our server</source>
        <translation>Standarddatenbank von unserem Server herunterladen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="158"/>
        <source>Import the database from your X-Plane installation</source>
        <translation>Datenbank aus Ihrer X-Plane-Installation importieren</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="168"/>
        <source>X-Plane path</source>
        <translation>X-Plane-Ordner</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="173"/>
        <source>Path of X-Plane installation base directory</source>
        <translation>Hauptordner der X-Plane-Installation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="189"/>
        <source>Autodetect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="194"/>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="205"/>
        <source>Use custom data (from Driftcell, Navigraph...)</source>
        <translation>Eigene Daten verwenden (von Driftcell, Navigraph...)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="218"/>
        <source>Load user FIX (user_fix.dat)</source>
        <translation>Benutzer-FIX laden (user_fix.dat)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="228"/>
        <source>Current database</source>
        <translation>Aktuelle Datenbank</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="235"/>
        <source>AIRAC cycle</source>
        <translation>AIRAC-Zyklus</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="248"/>
        <source>(the AIRAC cycle %1 is available, get it from </source>
        <translation>(der AIRAC-Zyklus %1 ist verfügbar, erhältlich bei </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="256"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="261"/>
        <source>(including APT, NDB, VOR, DME, FIX,...)</source>
        <translation>(darunter APT, NDB, VOR, DME, FIX...)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="265"/>
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="270"/>
        <source>(routes consist of a series of segments)</source>
        <translation>(Routen bestehen aus einer Folge von Segmenten)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="277"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="283"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="290"/>
        <source>Import from X-Plane</source>
        <translation>Aus X-Plane importieren</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="311"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DebugMenu</name>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="7"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="23"/>
        <source>Navmap export to PNG</source>
        <translation>Karte als PNG exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="27"/>
        <source>Navmap export to JPG</source>
        <translation>Karte als JPG exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="32"/>
        <source>Load EGKK-CHT-MCT-EGPK for moving test</source>
        <translation>EGKK-CHT-MCT-EGPK für Bewegungstest laden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="36"/>
        <source>Load URELO/OKIPA for route finding test</source>
        <translation>URELO/OKIPA für Routensuchtest laden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="40"/>
        <source>Load TEPRI/GELTA for route finding test</source>
        <translation>TEPRI/GELTA für Routensuchtest laden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="44"/>
        <source>Load DETOB/BIBAG for route finding test</source>
        <translation>DETOB/BIBAG für Routensuchtest laden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="48"/>
        <source>Load TOU/MTG for route finding test</source>
        <translation>TOU/MTG für Routensuchtest laden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="52"/>
        <source>Load MTG/TRA for route finding test</source>
        <translation>MTG/TRA für Routensuchtest laden</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="126"/>
        <source>Welcome to %1 %2</source>
        <translation>Willkommen bei %1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="164"/>
        <source>Cannot export image to %1</source>
        <translation>Bild kann nicht nach %1 exportiert werden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="208"/>
        <source>Exported %1</source>
        <translation>Export: %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="388"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="395"/>
        <source>Create new flight plan</source>
        <translation>Neuen Flugplan anlegen</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="400"/>
        <source>Open existing flight plan</source>
        <translation>Vorhandenen Flugplan öffnen</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="405"/>
        <source>Save flight plan</source>
        <translation>Flugplan speichern</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="410"/>
        <source>Flight informations</source>
        <translation>Fluginformationen</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="415"/>
        <source>Open the route generator</source>
        <translation>Routengenerator öffnen</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="423"/>
        <source>Quick export to X-Plane

Default format: &quot;%1&quot;
Export directory: &quot;%2&quot;
These settings can be modified in the preferences.</source>
        <translation>Schnellexport nach X-Plane

Standardformat: „%1“
Exportordner: „%2“
Dies lässt sich in den Einstellungen ändern.</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="439"/>
        <source>Disconnect from simulator</source>
        <translation>Vom Simulator trennen</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="439"/>
        <source>Connect to simulator</source>
        <translation>Mit Simulator verbinden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="457"/>
        <source>Hide airports on the map</source>
        <translation>Flughäfen auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="457"/>
        <source>Show airports on the map</source>
        <translation>Flughäfen auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="466"/>
        <source>Hide airports ground</source>
        <translation>Rollfeld der Flughäfen ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="466"/>
        <source>Show airports ground</source>
        <translation>Rollfeld der Flughäfen einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="482"/>
        <source>Hide NDB on the map</source>
        <translation>NDB auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="482"/>
        <source>Show NDB on the map</source>
        <translation>NDB auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="491"/>
        <source>Hide VOR and DME on the map</source>
        <translation>VOR und DME auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="491"/>
        <source>Show VOR and DME on the map</source>
        <translation>VOR und DME auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="503"/>
        <source>Hide FIX on the map</source>
        <translation>FIX auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="503"/>
        <source>Show FIX on the map</source>
        <translation>FIX auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="512"/>
        <source>Hide HIGH (Jet) segments on the map</source>
        <translation>HIGH-Segmente (Jet) auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="512"/>
        <source>Show HIGH (Jet) segments on the map</source>
        <translation>HIGH-Segmente (Jet) auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="521"/>
        <source>Hide LOW (Victor) segments on the map</source>
        <translation>LOW-Segmente (Victor) auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="521"/>
        <source>Show LOW (Victor) segments on the map</source>
        <translation>LOW-Segmente (Victor) auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="530"/>
        <source>Hide tracks on the map</source>
        <translation>Tracks auf der Karte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="530"/>
        <source>Show tracks on the map</source>
        <translation>Tracks auf der Karte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="544"/>
        <source>Change map theme</source>
        <translation>Kartenstil wechseln</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="553"/>
        <source>Hide cloud map</source>
        <translation>Wolkenkarte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="553"/>
        <source>Show cloud map</source>
        <translation>Wolkenkarte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="560"/>
        <source>Hide precipitation map</source>
        <translation>Niederschlagskarte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="560"/>
        <source>Show precipitation map</source>
        <translation>Niederschlagskarte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="567"/>
        <source>Hide wind map</source>
        <translation>Windkarte ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="567"/>
        <source>Show wind map</source>
        <translation>Windkarte einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="577"/>
        <source>Hide flight plan table</source>
        <translation>Flugplantabelle ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="577"/>
        <source>Show flight plan table </source>
        <translation>Flugplantabelle einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="584"/>
        <source>Hide side panel</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="584"/>
        <source>Show side panel</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="764"/>
        <source>Navmap image JPEG (*.jpg)</source>
        <translation>Kartenbild JPEG (*.jpg)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="764"/>
        <source>Navmap image PNG (*.png)</source>
        <translation>Kartenbild PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="766"/>
        <source>Adobe PDF (*.pdf)</source>
        <translation>Adobe PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="766"/>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="784"/>
        <source>Error during export</source>
        <translation>Fehler beim Export</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="798"/>
        <source>Reset all settings?</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../../flightplan/document.cpp" line="84"/>
        <source>Cannot save file</source>
        <translation>Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="105"/>
        <location filename="../../flightplan/document.cpp" line="110"/>
        <location filename="../../flightplan/document.cpp" line="128"/>
        <location filename="../../flightplan/document.cpp" line="136"/>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="132"/>
        <location filename="../../flightplan/document.cpp" line="134"/>
        <source>Wrong file format</source>
        <translation>Falsches Dateiformat</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="132"/>
        <source>This file is not recognized as a flightplan FMS file.</source>
        <translation>Diese Datei wird nicht als FMS-Flugplandatei erkannt.</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="134"/>
        <source>This file is not at FMS version 3 or FMS1100.</source>
        <translation>Diese Datei hat nicht die FMS-Version 3 oder FMS1100.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="6"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="33"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="40"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="47"/>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="55"/>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="61"/>
        <source>Select navigation database...</source>
        <translation>Navigationsdatenbank wählen...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="66"/>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="216"/>
        <location filename="../../flightplan/exporter.cpp" line="266"/>
        <location filename="../../flightplan/exportershare.cpp" line="167"/>
        <source>The flight plan is empty</source>
        <translation>Der Flugplan ist leer</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="224"/>
        <location filename="../../flightplan/exporter.cpp" line="272"/>
        <location filename="../../flightplan/exporter.cpp" line="295"/>
        <source>The export folder is not set or not an absolute path</source>
        <translation>Der Exportordner ist nicht gesetzt oder kein absoluter Pfad</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="230"/>
        <location filename="../../flightplan/exporter.cpp" line="255"/>
        <location filename="../../flightplan/exportershare.cpp" line="186"/>
        <source>The export template could not be rendered (%1)</source>
        <translation>Die Exportvorlage konnte nicht erzeugt werden (%1)</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="297"/>
        <source>The map picture could not be taken</source>
        <translation>Das Kartenbild konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="127"/>
        <source>The IVAO page could not be prepared</source>
        <translation>Die IVAO-Seite konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="140"/>
        <source>The VATSIM page could not be prepared</source>
        <translation>Die VATSIM-Seite konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="162"/>
        <source>The share service must be reached over https</source>
        <translation>Der Freigabedienst muss über https erreicht werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="201"/>
        <source>The share page could not be prepared</source>
        <translation>Die Freigabeseite konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="252"/>
        <source>to link failed for some reason...</source>
        <translation>Link-Freigabe aus unbekanntem Grund fehlgeschlagen...</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../../qml/component/FileChooser.qml" line="11"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="20"/>
        <location filename="../../qml/app/FileManager.qml" line="21"/>
        <source>FMS files (*.fms)</source>
        <translation>FMS-Dateien (*.fms)</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="21"/>
        <location filename="../../qml/app/FileManager.qml" line="189"/>
        <source>Flightplan files (*.fpxml)</source>
        <translation>Flugplandateien (*.fpxml)</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="153"/>
        <location filename="../../qml/app/FileManager.qml" line="162"/>
        <source>The flight plan has been modified</source>
        <translation>Der Flugplan wurde geändert</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="154"/>
        <source>Do you want to save changes before creating a new flight plan?</source>
        <translation>Möchten Sie die Änderungen speichern, bevor ein neuer Flugplan angelegt wird?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="163"/>
        <source>Do you want to save changes before opening another flight plan?</source>
        <translation>Möchten Sie die Änderungen speichern, bevor ein anderer Flugplan geöffnet wird?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="171"/>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="172"/>
        <source>The flight plan contains unsaved modifications. Do you want to save before quit?</source>
        <translation>Der Flugplan enthält ungespeicherte Änderungen. Möchten Sie vor dem Beenden speichern?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="189"/>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="6"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="22"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="27"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="32"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="37"/>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="43"/>
        <source>Import FMS file...</source>
        <translation>FMS-Datei importieren...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="48"/>
        <source>Edit flight informations...</source>
        <translation>Fluginformationen bearbeiten...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="54"/>
        <source>Page setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="58"/>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="64"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="70"/>
        <source>Export flight plan to PDF...</source>
        <translation>Flugplan als PDF exportieren...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="78"/>
        <source>Export flight plan to file</source>
        <translation>Flugplan in Datei exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="82"/>
        <source>Export to...</source>
        <translation>Exportieren nach...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="93"/>
        <source>Direct export to %1</source>
        <translation>Direktexport nach %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="101"/>
        <source>Export flight plan to network</source>
        <translation>Flugplan an Netzwerk exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="105"/>
        <source>Export flight plan to IVAO</source>
        <translation>Flugplan an IVAO exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="109"/>
        <source>Export flight plan to VATSIM</source>
        <translation>Flugplan an VATSIM exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="114"/>
        <source>Copy flight plan to clipboard</source>
        <translation>Flugplan in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="118"/>
        <source>Full route</source>
        <translation>Gesamte Route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="123"/>
        <source>Enroute only</source>
        <translation>Nur Streckenteil</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="128"/>
        <source>ICAO route</source>
        <translation>ICAO-Route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="133"/>
        <source>All waypoints</source>
        <translation>Alle Wegpunkte</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="138"/>
        <source>Briefing (OFP)</source>
        <translation>Briefing (OFP)</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="143"/>
        <source>Share link</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="149"/>
        <source>Export navigation map to image...</source>
        <translation>Navigationskarte als Bild exportieren...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="154"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>FlightInfoDialog</name>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="14"/>
        <source>Flight informations</source>
        <translation>Fluginformationen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="82"/>
        <source>Flight info</source>
        <translation>Flug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="89"/>
        <source>Pilot name</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="99"/>
        <source>Company</source>
        <translation>Gesellschaft</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="109"/>
        <source>Flight number</source>
        <translation>Flugnummer</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="118"/>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="132"/>
        <source>Alternate airport</source>
        <translation>Ausweichflughafen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="147"/>
        <source>Departure (UTC)</source>
        <translation>Abflug (UTC)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="152"/>
        <source>YYYY-MM-DD hh:mm</source>
        <translation>JJJJ-MM-TT hh:mm</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="163"/>
        <source>Airplane details</source>
        <translation>Flugzeugdaten</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="173"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FlightplanPanel</name>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="133"/>
        <source>From %1 to %2 (%3)</source>
        <translation>Von %1 nach %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="152"/>
        <source>Planned fuel %1</source>
        <translation>Geplanter Kraftstoff %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="158"/>
        <source>Taxi burn</source>
        <translation>Rollkraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="161"/>
        <source>Burned fuel during taxi</source>
        <translation>Verbrauchter Kraftstoff beim Rollen</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="163"/>
        <source>Enroute burn</source>
        <translation>Streckenkraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="166"/>
        <source>Burned fuel during flight</source>
        <translation>Verbrauchter Kraftstoff während des Flugs</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="168"/>
        <source>Total reserve</source>
        <translation>Reserven gesamt</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="171"/>
        <source>Includes alternate fuel, contingency reserve, extra reserve and final reserve</source>
        <translation>Umfasst Ausweichkraftstoff, Contingency, Extrakraftstoff und Endreserve</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="173"/>
        <source>Block fuel</source>
        <translation>Blockkraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="178"/>
        <source>Total fuel to load in the tanks</source>
        <translation>Gesamter zu tankender Kraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="180"/>
        <source>Maxium fuel tank capacity %1</source>
        <translation>Maximaler Tankinhalt %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="185"/>
        <source>%1 load sheet</source>
        <translation>Loadsheet %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="191"/>
        <source>Total payload</source>
        <translation>Nutzlast gesamt</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="194"/>
        <source>Commercial payload including passengers, luggages and cargo</source>
        <translation>Nutzlast einschließlich Passagiere, Gepäck und Fracht</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="196"/>
        <source>Zero fuel weight</source>
        <translation>Masse ohne Kraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="200"/>
        <source>Airplane operational weight prior to fuel tanking</source>
        <translation>Betriebsmasse des Flugzeugs vor dem Betanken</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="202"/>
        <source>Maximum zero-fuel weight is %1</source>
        <translation>Die höchstzulässige Masse ohne Kraftstoff beträgt %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="204"/>
        <source>Takeoff weight</source>
        <translation>Startmasse</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="208"/>
        <source>Estimated takeoff weight</source>
        <translation>Voraussichtliche Startmasse</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="210"/>
        <source>Maximum takeoff weight is %1</source>
        <translation>Die höchstzulässige Startmasse beträgt %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="212"/>
        <source>Landing weight</source>
        <translation>Landemasse</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="216"/>
        <source>Estimated landing weight</source>
        <translation>Voraussichtliche Landemasse</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="218"/>
        <source>Maximum landing weight is %1</source>
        <translation>Die höchstzulässige Landemasse beträgt %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="275"/>
        <source>The flight plan is empty, add waypoints from %1%2 database%3 or start the %4%5 generator%6 or...</source>
        <translation>Der Flugplan ist leer: Wegpunkte aus der %1%2 Datenbank%3 hinzufügen, den %4%5 Generator%6 starten oder...</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="296"/>
        <source>Get inspired</source>
        <translation>Inspiration holen</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="325"/>
        <source>Open the route generator</source>
        <translation>Routengenerator öffnen</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="333"/>
        <source>Airspeeds and altitudes are automatically computed on waypoint change</source>
        <translation>Geschwindigkeiten und Höhen werden bei jeder Wegpunktänderung berechnet</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="334"/>
        <source>Compute air speeds and altitudes for all waypoints</source>
        <translation>Geschwindigkeiten und Höhen aller Wegpunkte berechnen</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="345"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="353"/>
        <source>%1 waypoint(s)</source>
        <translation>%1 Wegpunkt(e)</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="362"/>
        <source>distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="373"/>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="388"/>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="389"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="390"/>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="391"/>
        <source>Briefing</source>
        <translation>Briefing</translation>
    </message>
</context>
<context>
    <name>GeneratorDialog</name>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="21"/>
        <source>Prefer HIGH (Jet) routes during cruise</source>
        <translation>HIGH-Routen (Jet) bevorzugen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="21"/>
        <source>Use only LOW (Victor) routes</source>
        <translation>Nur LOW-Routen (Victor)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="22"/>
        <source>No route preference between HIGH and LOW</source>
        <translation>HIGH und LOW gleichwertig</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="22"/>
        <source>Ignore airways during routing</source>
        <translation>Luftstraßen nicht beachten</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="24"/>
        <source>Route generator</source>
        <translation>Routengenerator</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="52"/>
        <source>Routing in progress...</source>
        <translation>Route wird berechnet...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="168"/>
        <source>(in %1 s)</source>
        <translation>(in %1 s)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="210"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="217"/>
        <source>Departure</source>
        <translation>Abflug</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="232"/>
        <source>SID output</source>
        <translation>SID-Ende</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="244"/>
        <source>Arrival</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="259"/>
        <source>STAR input</source>
        <translation>STAR-Beginn</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="274"/>
        <source>Hit the Enter key to validate airport</source>
        <translation>Flughafen mit der Eingabetaste bestätigen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="283"/>
        <source>Airplane details</source>
        <translation>Flugzeugdaten</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="290"/>
        <source>Routing options</source>
        <translation>Routenoptionen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="302"/>
        <source>Airway navigation</source>
        <translation>Luftstraßen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="320"/>
        <source>Radio navigation</source>
        <translation>Funknavigation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="327"/>
        <source>Routing status</source>
        <translation>Berechnungsstatus</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="333"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="343"/>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="354"/>
        <source>Close when finished</source>
        <translation>Nach Abschluss schließen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="364"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="384"/>
        <source>Fit map to generated route</source>
        <translation>Karte an erzeugte Route anpassen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="401"/>
        <source>Interrupt</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="401"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="406"/>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="406"/>
        <source>Re-generate</source>
        <translation>Neu erzeugen</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="6"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="13"/>
        <source>Manual...</source>
        <translation>Handbuch...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="17"/>
        <source>FAQ...</source>
        <translation>FAQ...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="21"/>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="27"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
</context>
<context>
    <name>InfoManager</name>
    <message>
        <location filename="../../presentation/infomanager.cpp" line="220"/>
        <location filename="../../presentation/infomanager.cpp" line="239"/>
        <location filename="../../presentation/infomanager.cpp" line="245"/>
        <source>No METAR available for %1.</source>
        <translation>Kein METAR für %1 verfügbar.</translation>
    </message>
    <message>
        <location filename="../../presentation/infomanager.cpp" line="241"/>
        <source>Cannot fetch METAR for %1: %2</source>
        <translation>METAR für %1 kann nicht abgerufen werden: %2</translation>
    </message>
</context>
<context>
    <name>InformationPanel</name>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="10"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="109"/>
        <source>Show previous item</source>
        <translation>Vorheriges Element anzeigen</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="114"/>
        <source>Navigate history</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="122"/>
        <source>Show next item</source>
        <translation>Nächstes Element anzeigen</translation>
    </message>
</context>
<context>
    <name>InspirationMenu</name>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="7"/>
        <source>Inspiration</source>
        <translation>Inspiration</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="11"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="12"/>
        <source>Paris Charles De Gaulle - Nice Côte d&apos;Azur</source>
        <translation>Paris Charles de Gaulle - Nizza Côte d&apos;Azur</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="13"/>
        <source>Paris Charles De Gaulle - Wien Schwechat</source>
        <translation>Paris Charles de Gaulle - Wien-Schwechat</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="14"/>
        <source>Zurich Kloten - Innsbruck Kranebitten</source>
        <translation>Zürich-Kloten - Innsbruck-Kranebitten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="15"/>
        <source>Amsterdam Schiphol - Oslo Gardermoen</source>
        <translation>Amsterdam Schiphol - Oslo Gardermoen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="16"/>
        <source>Hamburg Fuhlsbüttel - Muenchen Franz Joseph</source>
        <translation>Hamburg-Fuhlsbüttel - München Franz Josef Strauß</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="17"/>
        <source>Muenchen Franz Joseph - London Heathrow</source>
        <translation>München Franz Josef Strauß - London Heathrow</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="18"/>
        <source>Torino Caselle - Lyon Saint Exupery</source>
        <translation>Turin-Caselle - Lyon Saint-Exupéry</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="19"/>
        <source>Roma Leonardo Da Vinci - Barcelona El Prat</source>
        <translation>Rom Leonardo da Vinci - Barcelona El Prat</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="20"/>
        <source>London Gatwick - Glasgow Prestwick</source>
        <translation>London Gatwick - Glasgow Prestwick</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="21"/>
        <source>Oslo Gardermoen - Tromso Langnes</source>
        <translation>Oslo Gardermoen - Tromsø Langnes</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="22"/>
        <source>Istanbul Ataturk - Frankfurt am Main</source>
        <translation>Istanbul Atatürk - Frankfurt am Main</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="23"/>
        <source>Barcelona El Prat - Madrid Barajas</source>
        <translation>Barcelona El Prat - Madrid Barajas</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="24"/>
        <source>London Heathrow - Athens Eleftherios Venizelos</source>
        <translation>London Heathrow - Athen Eleftherios Venizelos</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="25"/>
        <source>Geneva Cointrin - Bern Belp</source>
        <translation>Genf-Cointrin - Bern-Belp</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="26"/>
        <source>Innsbruck Kranebitten - Bolzano Dolomiti</source>
        <translation>Innsbruck-Kranebitten - Bozen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="27"/>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="28"/>
        <source>San Francisco - New York John F. Kenedy</source>
        <translation>San Francisco - New York John F. Kennedy</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="29"/>
        <source>Los Angeles - Seattle Tacoma</source>
        <translation>Los Angeles - Seattle-Tacoma</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="30"/>
        <source>Las Vegas McCarran - Chicao O&apos;Hare</source>
        <translation>Las Vegas McCarran - Chicago O&apos;Hare</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="31"/>
        <source>Dallas Fort Worth - Miami</source>
        <translation>Dallas/Fort Worth - Miami</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="32"/>
        <source>Miami - Boston Logan</source>
        <translation>Miami - Boston Logan</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="33"/>
        <source>Seattle Tacoma Intl - Salt Lake City Intl</source>
        <translation>Seattle-Tacoma Intl - Salt Lake City Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="34"/>
        <source>Toronto Pearson Intl - Vancouver Intl</source>
        <translation>Toronto Pearson Intl - Vancouver Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="35"/>
        <source>Seattle Boeing Field - Portland Intl</source>
        <translation>Seattle Boeing Field - Portland Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="36"/>
        <source>Las Vegas North - Grand Canyon National Park</source>
        <translation>Las Vegas North - Grand Canyon National Park</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="37"/>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="38"/>
        <source>Mexico Licenciado Benito Juarez Intl - Bogota El Dorado Intl</source>
        <translation>Mexiko-Stadt Benito Juárez Intl - Bogotá El Dorado Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="39"/>
        <source>Rio de Janeiro Galeao Intl - Santiago Arturo Benitez Intl</source>
        <translation>Rio de Janeiro Galeão Intl - Santiago Arturo Merino Benítez Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="40"/>
        <source>Sao Paulo Guarulhos Intl - Buenos Aires Ezeiza Intl</source>
        <translation>São Paulo Guarulhos Intl - Buenos Aires Ezeiza Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="41"/>
        <source>Lima Jorge Chavez Intl - Cusco Alejandro Velasco Astete</source>
        <translation>Lima Jorge Chávez Intl - Cusco Alejandro Velasco Astete</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="42"/>
        <source>Rio de Janeiro Santos Dumont - Angra dos Reis</source>
        <translation>Rio de Janeiro Santos Dumont - Angra dos Reis</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="43"/>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="44"/>
        <source>Singapore Changi - Tokyo Narita</source>
        <translation>Singapur Changi - Tokio Narita</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="45"/>
        <source>Hong Kong - Mumbai Chhatrapati</source>
        <translation>Hongkong - Mumbai Chhatrapati Shivaji</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="46"/>
        <source>Taipei Taoyuan Intl - Tokyo Haneda Intl</source>
        <translation>Taipeh Taoyuan Intl - Tokio Haneda Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="47"/>
        <source>Dubai Intl - Singapore Changi</source>
        <translation>Dubai Intl - Singapur Changi</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="48"/>
        <source>Tokyo Haneda Intl - Sapporo New Chitose Intl</source>
        <translation>Tokio Haneda Intl - Sapporo New Chitose Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="49"/>
        <source>Kathmandu Tribhuvan Intl - Lukla Tenzing-Hillary</source>
        <translation>Kathmandu Tribhuvan Intl - Lukla Tenzing-Hillary</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="50"/>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="51"/>
        <source>Cape Town Intl - Dubai Intl</source>
        <translation>Kapstadt Intl - Dubai Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="52"/>
        <source>Casablanca Mohammed V Intl - Carthage</source>
        <translation>Casablanca Mohammed V Intl - Tunis-Karthago</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="53"/>
        <source>Dakar Leopold Sedar Senghor Intl - Rabat Sale Intl</source>
        <translation>Dakar Léopold Sédar Senghor Intl - Rabat-Salé Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="54"/>
        <source>Johannesburg O. R. Tambo Intl - Nairobi Jomo Kenyatta Intl</source>
        <translation>Johannesburg O. R. Tambo Intl - Nairobi Jomo Kenyatta Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="55"/>
        <source>Addis Ababa Bole Intl - Dire Dawa Intl</source>
        <translation>Addis Abeba Bole Intl - Dire Dawa Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="56"/>
        <source>Cape Town Intl - George</source>
        <translation>Kapstadt Intl - George</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="57"/>
        <source>Oceanic</source>
        <translation>Ozeanisch</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="58"/>
        <source>Paris Charles De Gaulle - New York John F. Kenedy</source>
        <translation>Paris Charles de Gaulle - New York John F. Kennedy</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="59"/>
        <source>Los Angeles - Tokyo Haneda</source>
        <translation>Los Angeles - Tokio Haneda</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="60"/>
        <source>Los Angeles - Honolulu Daniel K Inouye</source>
        <translation>Los Angeles - Honolulu Daniel K. Inouye</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="61"/>
        <source>San Francisco - Honolulu Daniel K Inouye</source>
        <translation>San Francisco - Honolulu Daniel K. Inouye</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="62"/>
        <source>Keflavik - Boston Logan</source>
        <translation>Keflavík - Boston Logan</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="63"/>
        <source>Sydney Kingsford Smith - Auckland Intl</source>
        <translation>Sydney Kingsford Smith - Auckland Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="64"/>
        <source>Auckland Intl - Queenstown Intl</source>
        <translation>Auckland Intl - Queenstown Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="65"/>
        <source>Brisbane Intl - Gold Coast</source>
        <translation>Brisbane Intl - Gold Coast</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="66"/>
        <source>Christchurch Intl - McMurdo Phoenix Airfield</source>
        <translation>Christchurch Intl - McMurdo Phoenix Airfield</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="100"/>
        <source>Add random airport</source>
        <translation>Zufälligen Flughafen hinzufügen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="104"/>
        <source>Add two random airports</source>
        <translation>Zwei zufällige Flughäfen hinzufügen</translation>
    </message>
</context>
<context>
    <name>MapMenu</name>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="8"/>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="26"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="31"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="36"/>
        <source>Fit zoom to flight plan</source>
        <translation>Zoom an Flugplan anpassen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="43"/>
        <source>Airports</source>
        <translation>Flughäfen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="50"/>
        <source>Airport ground</source>
        <translation>Rollfeld</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="64"/>
        <source>NDB</source>
        <translation>NDB</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="71"/>
        <source>VOR</source>
        <translation>VOR</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="81"/>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="89"/>
        <source>Segment high</source>
        <translation>HIGH-Segmente</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="96"/>
        <source>Segment low</source>
        <translation>LOW-Segmente</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="103"/>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="113"/>
        <source>Theme</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="137"/>
        <source>Moving map</source>
        <translation>Moving Map</translation>
    </message>
</context>
<context>
    <name>Metar</name>
    <message>
        <location filename="../../presentation/metar.cpp" line="52"/>
        <source>Few clouds</source>
        <translation>Gering bewölkt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="54"/>
        <source>Scattered clouds</source>
        <translation>Aufgelockert bewölkt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="56"/>
        <source>Broken cloud cover</source>
        <translation>Stark bewölkt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="58"/>
        <source>Overcast</source>
        <translation>Bedeckt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="59"/>
        <source>Vertical visibility</source>
        <translation>Vertikalsicht</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="66"/>
        <source>drizzle</source>
        <translation>Nieselregen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="67"/>
        <source>rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="68"/>
        <source>snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="69"/>
        <source>snow grains</source>
        <translation>Schneegriesel</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="70"/>
        <source>ice crystals</source>
        <translation>Eiskristalle</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="71"/>
        <source>ice pellets</source>
        <translation>Eiskörner</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="72"/>
        <source>hail</source>
        <translation>Hagel</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="73"/>
        <source>small hail or snow pellets</source>
        <translation>Graupel</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="74"/>
        <source>unknown precipitation</source>
        <translation>unbekannter Niederschlag</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="75"/>
        <source>mist</source>
        <translation>feuchter Dunst</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="76"/>
        <source>fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="77"/>
        <source>smoke</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="78"/>
        <source>volcanic ash</source>
        <translation>Vulkanasche</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="79"/>
        <source>widespread dust</source>
        <translation>verbreitet Staub</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="80"/>
        <source>sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="81"/>
        <source>haze</source>
        <translation>trockener Dunst</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="82"/>
        <source>spray</source>
        <translation>Gischt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="83"/>
        <source>dust or sand whirls</source>
        <translation>Staub- oder Sandwirbel</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="84"/>
        <source>squalls</source>
        <translation>Böen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="85"/>
        <source>funnel cloud</source>
        <translation>Trichterwolke</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="86"/>
        <source>sandstorm</source>
        <translation>Sandsturm</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="87"/>
        <source>duststorm</source>
        <translation>Staubsturm</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="125"/>
        <source>kt</source>
        <translation>kt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="127"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="128"/>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="147"/>
        <source>Calm</source>
        <translation>Windstill</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="151"/>
        <source>Variable direction at %1 %2</source>
        <translation>Umlaufend mit %1 %2</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="153"/>
        <source>From %1° true at %2 %3</source>
        <translation>Aus %1° rechtweisend mit %2 %3</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="155"/>
        <source>, gusting to %1 %2</source>
        <translation>, Böen bis %1 %2</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="168"/>
        <source>Varying from %1° to %2° true</source>
        <translation>Wechselnd zwischen %1° und %2° rechtweisend</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="176"/>
        <location filename="../../presentation/metar.cpp" line="194"/>
        <source>10 km or more</source>
        <translation>10 km oder mehr</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="177"/>
        <source>No significant weather</source>
        <translation>Keine signifikanten Wettererscheinungen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="179"/>
        <source>No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus</source>
        <translation>Keine Wolken unter 5000 ft oder der höheren Mindestsektorhöhe; keine Cumulonimbus oder aufgetürmten Cumulus</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="196"/>
        <source>Less than 50 m</source>
        <translation>Weniger als 50 m</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="198"/>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="204"/>
        <source>%1 %2 statute miles</source>
        <translation>%1 %2 Meilen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="221"/>
        <source>Less than %1 statute miles</source>
        <translation>Weniger als %1 Meilen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="223"/>
        <source>More than %1 statute miles</source>
        <translation>Mehr als %1 Meilen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="225"/>
        <source>%1 statute miles</source>
        <translation>%1 Meilen</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="238"/>
        <source>%1, height unavailable</source>
        <translation>%1, Höhe nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="240"/>
        <source>%1 below 100 ft above ground</source>
        <translation>%1 unter 100 ft über Grund</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="242"/>
        <source>%1 at %2 ft above ground</source>
        <translation>%1 in %2 ft über Grund</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="245"/>
        <source> (cumulonimbus)</source>
        <translation> (Cumulonimbus)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="247"/>
        <source> (towering cumulus)</source>
        <translation> (aufgetürmte Cumulus)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="255"/>
        <source>Clear sky</source>
        <translation>Wolkenlos</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="257"/>
        <source>No clouds detected below 12000 ft</source>
        <translation>Keine Wolken unter 12000 ft erkannt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="259"/>
        <source>No clouds detected</source>
        <translation>Keine Wolken erkannt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="261"/>
        <source>No significant clouds</source>
        <translation>Keine signifikanten Wolken</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="284"/>
        <source>%1 hPa</source>
        <translation>%1 hPa</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="286"/>
        <source>%1 inHg</source>
        <translation>%1 inHg</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="332"/>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="333"/>
        <source>Day %1 of the month, %2:%3 UTC</source>
        <translation>Tag %1 des Monats, %2:%3 UTC</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="335"/>
        <source>Report</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="335"/>
        <source>Automated observation</source>
        <translation>Automatische Beobachtung</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="336"/>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="337"/>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="338"/>
        <source>Visibility</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="339"/>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="340"/>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="341"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="342"/>
        <source>Dew point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="343"/>
        <source>Altimeter (QNH)</source>
        <translation>Höhenmesser (QNH)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="350"/>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="360"/>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="379"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="383"/>
        <source>light %1</source>
        <translation>leichter %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="385"/>
        <source>heavy %1</source>
        <translation>starker %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="391"/>
        <source>thunderstorm with %1</source>
        <translation>Gewitter mit %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="394"/>
        <source>thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="396"/>
        <source>showers</source>
        <translation>Schauer</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="396"/>
        <source>showers of %1</source>
        <translation>Schauer von %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="398"/>
        <source>freezing %1</source>
        <translation>gefrierender %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="400"/>
        <source>shallow %1</source>
        <translation>flacher %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="402"/>
        <source>partial %1</source>
        <translation>teilweise %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="404"/>
        <source>patches of %1</source>
        <translation>Schwaden von %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="406"/>
        <source>low drifting %1</source>
        <translation>fegender %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="408"/>
        <source>blowing %1</source>
        <translation>treibender %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="414"/>
        <source>%1 in the vicinity</source>
        <translation>%1 in der Umgebung</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="416"/>
        <source>tornado or waterspout</source>
        <translation>Tornado oder Wasserhose</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="378"/>
        <source>Custom point</source>
        <translation>Eigener Punkt</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="383"/>
        <source>Create COORD point</source>
        <translation>COORD-Punkt anlegen</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="534"/>
        <source>Map zoom in</source>
        <translation>Karte vergrößern</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="541"/>
        <source>Map zoom out</source>
        <translation>Karte verkleinern</translation>
    </message>
</context>
<context>
    <name>NetLoader</name>
    <message>
        <location filename="../../database/netloader.cpp" line="64"/>
        <location filename="../../database/netloader.cpp" line="113"/>
        <location filename="../../database/netloader.cpp" line="133"/>
        <source>ERROR: cannot write databasefile</source>
        <translation>FEHLER: Datenbankdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="81"/>
        <source>Downloading database:</source>
        <translation>Datenbank wird heruntergeladen:</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="83"/>
        <source>Downloading database: %1 MB</source>
        <translation>Datenbank wird heruntergeladen: %1 MB</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="119"/>
        <source>ERROR: cannot download database</source>
        <translation>FEHLER: Datenbank kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="124"/>
        <source>Writing database file...</source>
        <translation>Datenbankdatei wird geschrieben...</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="128"/>
        <location filename="../../database/netloader.cpp" line="146"/>
        <source>ERROR: cannot load database file!</source>
        <translation>FEHLER: Datenbankdatei kann nicht geladen werden!</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="139"/>
        <source>Loading database...</source>
        <translation>Datenbank wird geladen...</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="146"/>
        <source>Database successfully downloaded!</source>
        <translation>Datenbank erfolgreich heruntergeladen!</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <location filename="../../flightplan/planfile.cpp" line="201"/>
        <source>This flight plan has %1 waypoints, more than the %2 a plan may have.</source>
        <translation>Dieser Flugplan hat %1 Wegpunkte, mehr als die %2, die ein Plan haben darf.</translation>
    </message>
    <message>
        <location filename="../../flightplan/planfile.cpp" line="296"/>
        <source>Invalid position %1, %2 of point %3 at line %4!</source>
        <translation>Ungültige Position %1, %2 des Punkts %3 in Zeile %4!</translation>
    </message>
</context>
<context>
    <name>Point</name>
    <message>
        <location filename="../../items/point.cpp" line="32"/>
        <source>Region %1</source>
        <translation>Region %1</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="34"/>
        <source>enroute</source>
        <translation>Streckenpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="34"/>
        <source>attached to %1</source>
        <translation>gehört zu %1</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="261"/>
        <source>ARC Center Fix Waypoint</source>
        <translation>Bogenmittelpunkt als Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="262"/>
        <source>Combined Named Intersection and RNAV</source>
        <translation>Benannter Kreuzungspunkt und RNAV-Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="263"/>
        <source>Unnamed Charted Intersection</source>
        <translation>Unbenannter veröffentlichter Kreuzungspunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="264"/>
        <source>Middle Marker as Waypoint</source>
        <translation>Middle Marker als Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="265"/>
        <source>NDB Navaid as Waypoint</source>
        <translation>NDB als Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="266"/>
        <source>Outer Marker as Waypoint</source>
        <translation>Outer Marker als Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="267"/>
        <source>Named Intersection</source>
        <translation>Benannter Kreuzungspunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="268"/>
        <source>RNAV Waypoint</source>
        <translation>RNAV-Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="271"/>
        <source>Final Approach Fix</source>
        <translation>Endanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="272"/>
        <source>Initial and Final Approach Fix</source>
        <translation>Anfangs- und Endanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="273"/>
        <source>Final Approach Course Fix</source>
        <translation>Endanflugkurs-Fix</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="274"/>
        <source>Intermediate Approach Fix</source>
        <translation>Zwischenanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="275"/>
        <source>Off-Route Intersection</source>
        <translation>Kreuzungspunkt abseits der Strecke</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="276"/>
        <source>Initial Approach Fix</source>
        <translation>Anfangsanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="277"/>
        <source>Final Approach Course Fix at Initial Approach Fix</source>
        <translation>Endanflugkurs-Fix am Anfangsanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="278"/>
        <source>Final Approach Course Fix at Intermediate Approach Fix</source>
        <translation>Endanflugkurs-Fix am Zwischenanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="279"/>
        <source>Missed Approach Fix</source>
        <translation>Fehlanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="280"/>
        <source>Initial Approach Fix and Missed Approach Fix</source>
        <translation>Anfangsanflugpunkt und Fehlanflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="281"/>
        <source>Oceanic Entry/Exit Waypoint</source>
        <translation>Ozeanischer Ein-/Ausflugpunkt</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="282"/>
        <source>Unnamed Stepdown Fix</source>
        <translation>Unbenannter Stepdown-Fix</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="283"/>
        <source>Named Stepdown Fix</source>
        <translation>Benannter Stepdown-Fix</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="284"/>
        <source>FIR/UIR or Controlled Airspace Intersection</source>
        <translation>Kreuzungspunkt an FIR/UIR-Grenze oder Grenze des kontrollierten Luftraums</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="285"/>
        <source>Latitude/Longitude Intersection Full Degree of Latitude</source>
        <translation>Koordinatenpunkt, volle Breitengrade</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="286"/>
        <source>Latitude/Longitude Intersection Half Degree of Latitude</source>
        <translation>Koordinatenpunkt, halbe Breitengrade</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="289"/>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="290"/>
        <source>STAR</source>
        <translation>STAR</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="291"/>
        <source>Approach</source>
        <translation>Anflug</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="292"/>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="327"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="330"/>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="331"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="332"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="334"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="336"/>
        <source>FIX type</source>
        <translation>FIX-Typ</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="337"/>
        <source>Terminal</source>
        <translation>Flugplatz</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="337"/>
        <source>enroute (no terminal)</source>
        <translation>Streckenpunkt (kein Flugplatz)</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="339"/>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="340"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="358"/>
        <source>Attached %1 procedure</source>
        <translation>Zugehöriges %1-Verfahren</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="375"/>
        <source>to %1 %2 (%3 %4)</source>
        <translation>nach %1 %2 (%3 %4)</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="376"/>
        <source>from %1 %2 (%3 %4)</source>
        <translation>von %1 %2 (%3 %4)</translation>
    </message>
</context>
<context>
    <name>PointContextMenu</name>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="19"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="22"/>
        <source>%1 information</source>
        <translation>%1-Informationen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="27"/>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="32"/>
        <source>Fit to zoom</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="42"/>
        <source>METAR</source>
        <translation>METAR</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="47"/>
        <source>Runways</source>
        <translation>Pisten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="52"/>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="57"/>
        <source>SID/STAR</source>
        <translation>SID/STAR</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="64"/>
        <source>Flight plan</source>
        <translation>Flugplan</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="67"/>
        <source>Add %1 to route</source>
        <translation>%1 zur Route hinzufügen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="73"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="79"/>
        <source>Start with %1</source>
        <translation>Mit %1 beginnen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="85"/>
        <source>End with %1</source>
        <translation>Mit %1 enden</translation>
    </message>
</context>
<context>
    <name>PointPanel</name>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="12"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="53"/>
        <source>Search (min 2 chars)...</source>
        <translation>Suchen (mind. 2 Zeichen)...</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="64"/>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="74"/>
        <source>APT</source>
        <translation>APT</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="80"/>
        <source>NDB</source>
        <translation>NDB</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="86"/>
        <source>VOR/DME</source>
        <translation>VOR/DME</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="92"/>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="117"/>
        <source>points filtered</source>
        <translation>Punkte gefiltert</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="31"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="160"/>
        <source>Please choose path to export flight plans</source>
        <translation>Bitte den Exportordner für Flugpläne wählen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="177"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="180"/>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="321"/>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="183"/>
        <source>X-Plane</source>
        <translation>X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="186"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="201"/>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="207"/>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="219"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="232"/>
        <source>Default transition altitude</source>
        <translation>Standard-Übergangshöhe</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="251"/>
        <source>User interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="257"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="263"/>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="273"/>
        <source>Restart the application to apply the language change.</source>
        <translation>Starten Sie das Programm neu, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="277"/>
        <source>Dark mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="283"/>
        <source>Automatic (depends on map theme)</source>
        <translation>Automatisch (nach Kartenstil)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="283"/>
        <source>Always disabled</source>
        <translation>Immer aus</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="284"/>
        <source>Always enabled</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="292"/>
        <source>Personal details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="297"/>
        <source>These details are used in some file export formats.</source>
        <translation>Diese Angaben werden von einigen Exportformaten verwendet.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="304"/>
        <source>Pilot name (PIC)</source>
        <translation>Pilot (PIC)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="311"/>
        <source>Company name</source>
        <translation>Gesellschaft</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="327"/>
        <source>Airport detail</source>
        <translation>Flughafendetails</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="334"/>
        <source>Full detail</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="334"/>
        <source>Limited detail</source>
        <translation>Reduziert</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="338"/>
        <source>(restart required)</source>
        <translation>(Neustart nötig)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="345"/>
        <source>In &apos;Limited Detail&apos; mode the application does not 
load ground paintings, taxiways signs, nor startup 
locations, in order to reduce startup time.</source>
        <translation>Im Modus „Reduziert“ lädt das Programm weder 
Bodenmarkierungen noch Rollwegschilder oder 
Abstellpositionen, damit es schneller startet.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="352"/>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="372"/>
        <source>Navigation database</source>
        <translation>Navigationsdatenbank</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="377"/>
        <source>To select the navigation database, please go to the dedicated
&apos;Select navigation database&apos; dialog from the &apos;Edit&apos; menu, or open
it with the button bellow.</source>
        <translation>Die Navigationsdatenbank wählen Sie im Dialog
„Navigationsdatenbank wählen“ im Menü „Bearbeiten“ oder
über die Schaltfläche unten.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="381"/>
        <source>Select navigation database</source>
        <translation>Navigationsdatenbank wählen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="390"/>
        <source>Flight plan export</source>
        <translation>Flugplanexport</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="397"/>
        <source>Add direct (DCT/DRCT) to exported route</source>
        <translation>Direkt (DCT/DRCT) in exportierte Route einfügen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="402"/>
        <source>Default export format</source>
        <translation>Standard-Exportformat</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="415"/>
        <source>Export to FMS directory (in &lt;tt&gt;&amp;lt;X-Plane&amp;gt;/Output/FMS plans&lt;/tt&gt;)</source>
        <translation>In den FMS-Ordner exportieren (&lt;tt&gt;&amp;lt;X-Plane&amp;gt;/Output/FMS plans&lt;/tt&gt;)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="422"/>
        <source>Export to custom directory</source>
        <translation>In eigenen Ordner exportieren</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="433"/>
        <source>Directory to export flight plans</source>
        <translation>Exportordner für Flugpläne</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="439"/>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="447"/>
        <source>Plane tracking</source>
        <translation>Flugzeugverfolgung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="453"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="459"/>
        <source>Host name or IP</source>
        <translation>Hostname oder IP</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="463"/>
        <source>Leave empty if X-Plane is running
on this machine.</source>
        <translation>Leer lassen, wenn X-Plane auf
diesem Rechner läuft.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="466"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="472"/>
        <source>Port to connect</source>
        <translation>Port der Verbindung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="476"/>
        <source>Leave empty if you are running
X-Plane 11 or 12.</source>
        <translation>Leer lassen, wenn Sie
X-Plane 11 oder 12 verwenden.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="484"/>
        <source>Software update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="492"/>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="497"/>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="504"/>
        <source>Analysis</source>
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="511"/>
        <source>Share anonymous information about usage</source>
        <translation>Anonyme Nutzungsdaten senden</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="520"/>
        <source>Help to us to improve %1 by sending anonymous
information about your usage of the aplication.</source>
        <translation>Helfen Sie uns, %1 zu verbessern, indem Sie anonyme
Angaben über Ihre Nutzung des Programms senden.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="526"/>
        <source>Reset preferences</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="531"/>
        <source>Restore preferences to factory defaults, all user settings will
be lost. These operations cannot be reverted!</source>
        <translation>Stellt die Werkseinstellungen wieder her, alle Benutzereinstellungen
gehen verloren. Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="536"/>
        <source>Reset airplanes</source>
        <translation>Flugzeuge zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="541"/>
        <source>Reset all preferences and quit</source>
        <translation>Alles zurücksetzen und beenden</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="555"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <location filename="../../flightplan/printmanager.cpp" line="230"/>
        <source>The PDF briefing could not be written</source>
        <translation>Das PDF-Briefing konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Procedure</name>
    <message>
        <location filename="../../items/procedure.cpp" line="104"/>
        <source>Unknown procedure type</source>
        <translation>Unbekannter Verfahrenstyp</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="596"/>
        <location filename="../../items/procedure.cpp" line="636"/>
        <source>Transition %1</source>
        <translation>Transition %1</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="597"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="598"/>
        <location filename="../../items/procedure.cpp" line="619"/>
        <location filename="../../items/procedure.cpp" line="637"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="604"/>
        <source>Missed approach:</source>
        <translation>Fehlanflug:</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="615"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="617"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="618"/>
        <source>Terminal</source>
        <translation>Flugplatz</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="620"/>
        <source>Records</source>
        <translation>Teilstrecken</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="623"/>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="626"/>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="634"/>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="645"/>
        <source>Missed approach</source>
        <translation>Fehlanflug</translation>
    </message>
</context>
<context>
    <name>ProcedureContextMenu</name>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="17"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="18"/>
        <source>No procedure</source>
        <translation>Kein Verfahren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="21"/>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="21"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="28"/>
        <source>Insert transition...</source>
        <translation>Transition einfügen...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="50"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="56"/>
        <source>Change procedure</source>
        <translation>Verfahren wechseln</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <location filename="../../utility/wholefile.cpp" line="16"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="45"/>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Diese Datei ist kein XML-Dokument, sie kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="54"/>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Diese Datei wurde mit %1 erstellt, sie kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="58"/>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Diese Datei wurde mit der inkompatiblen Version %1 erstellt, sie kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="71"/>
        <source>End of document was expected at line %1</source>
        <translation>Ende des Dokuments in Zeile %1 erwartet</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="82"/>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Fehler: Startelement &lt;%1&gt; in Zeile %2 erwartet!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="91"/>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Fehler: Endelement &lt;/%1&gt; in Zeile %2 erwartet!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="106"/>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Ungültige Listenanzahl %1 für Element &lt;%2&gt; in Zeile %3!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="138"/>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Fehler in Zeile %2: Zeichenkette erwartet, %1 erhalten!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="148"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="160"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="175"/>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Fehler in Zeile %2: Ganzzahl erwartet, %1 erhalten!</translation>
    </message>
    <message>
        <location filename="../../items/region.cpp" line="32"/>
        <source>Unknown region</source>
        <translation>Unbekannte Region</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <location filename="../../items/record.cpp" line="301"/>
        <source>Unknown record type</source>
        <translation>Unbekannter Teilstreckentyp</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="362"/>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="364"/>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="366"/>
        <source>either</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="382"/>
        <source>Initial fix %1</source>
        <translation>Anfangsfix %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="384"/>
        <source>Track to fix %1</source>
        <translation>Kurs zum Fix %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="386"/>
        <source>Course %1 to fix %2</source>
        <translation>Kurs %1 zum Fix %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="388"/>
        <source>Direct to fix %1</source>
        <translation>Direkt zum Fix %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="390"/>
        <source>Fix %1 course %2 to an altitude</source>
        <translation>Ab Fix %1 Kurs %2 bis zu einer Höhe</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="392"/>
        <source>Track %1 from fix %2 from to distance %3</source>
        <translation>Kurs %1 ab Fix %2 über eine Strecke von %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="394"/>
        <source>Track %1 from fix %2 to DME %3 distance %4</source>
        <translation>Kurs %1 ab Fix %2 bis DME %3 Entfernung %4</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="397"/>
        <source>From fix %1 heading %2 to a manual termination</source>
        <translation>Ab Fix %1 Steuerkurs %2 bis zum manuellen Ende</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="399"/>
        <source>Course %1 to an altitude</source>
        <translation>Kurs %1 bis zu einer Höhe</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="401"/>
        <source>Course %1 to DME %2 distance %3</source>
        <translation>Kurs %1 bis DME %2 Entfernung %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="403"/>
        <source>Course %1 to an intercept</source>
        <translation>Kurs %1 bis zum Abfangen</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="405"/>
        <source>Course %1 to VOR %2 radial %3 termination</source>
        <translation>Kurs %1 bis VOR %2 Radial %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="407"/>
        <source>Constant radius %1 arc center %2 to fix %3</source>
        <translation>Bogen mit festem Radius %1 um %2 zum Fix %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="409"/>
        <source>Arc radius center %1 to fix %2</source>
        <translation>DME-Bogen um %1 zum Fix %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="411"/>
        <source>Heading %1 to an altitude termination</source>
        <translation>Steuerkurs %1 bis zu einer Höhe</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="413"/>
        <source>Heading %1 to DME %2 distance %3 termination</source>
        <translation>Steuerkurs %1 bis DME %2 Entfernung %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="415"/>
        <source>Heading %1 to an intercept</source>
        <translation>Steuerkurs %1 bis zum Abfangen</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="417"/>
        <source>Heading %1 to a manual termination</source>
        <translation>Steuerkurs %1 bis zum manuellen Ende</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="419"/>
        <source>Heading %1 to VOR %2 radial %3 termination</source>
        <translation>Steuerkurs %1 bis VOR %2 Radial %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="421"/>
        <source>045/180 procedure from %1 heading %2 turn %3 %4 (%5 each)</source>
        <translation>Verfahrenskurve 045/180 ab %1 Steuerkurs %2, Kurve %3 auf %4 (je %5)</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="424"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), altitude termination</source>
        <translation>Racetrack Kurs %1, Umkehr %2 auf %3 (je %4), bis zu einer Höhe</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="427"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), single circuit terminating at fix %5</source>
        <translation>Racetrack Kurs %1, Umkehr %2 auf %3 (je %4), eine Runde bis Fix %5</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="430"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), manual termination</source>
        <translation>Racetrack Kurs %1, Umkehr %2 auf %3 (je %4), bis zum manuellen Ende</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="433"/>
        <source>Unknown record termination</source>
        <translation>Unbekanntes Teilstreckenende</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="443"/>
        <source>at or above %1</source>
        <translation>in oder über %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="445"/>
        <source>at or below %1</source>
        <translation>in oder unter %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="447"/>
        <source>at %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="449"/>
        <source>at or above %1 to at or below %2</source>
        <translation>in oder über %1 bis in oder unter %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="452"/>
        <source>at or above %2</source>
        <translation>in oder über %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="454"/>
        <source>at %1, glide slope FAF altitude at %2</source>
        <translation>in %1, FAF-Höhe auf dem Gleitpfad %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="456"/>
        <source>at or above %1, glide slope FAF altitude at %2</source>
        <translation>in oder über %1, FAF-Höhe auf dem Gleitpfad %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="458"/>
        <source>at %1, glide slope FACF altitude at %2</source>
        <translation>in %1, FACF-Höhe auf dem Gleitpfad %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="460"/>
        <source>at or above %1, glide slope FACF altitude at %2</source>
        <translation>in oder über %1, FACF-Höhe auf dem Gleitpfad %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="462"/>
        <source>at or above %1 for stepdown fix in final approach</source>
        <translation>in oder über %1 für den Stepdown-Fix im Endanflug</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="464"/>
        <source>Unknown record altitude description</source>
        <translation>Unbekannte Höhenangabe</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="470"/>
        <source>limited to %1kts</source>
        <translation>höchstens %1kts</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="477"/>
        <source>IAF</source>
        <translation>IAF</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="479"/>
        <source>FACF</source>
        <translation>FACF</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="481"/>
        <source>FAF</source>
        <translation>FAF</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="486"/>
        <source>fly-over</source>
        <translation>Überflug</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="488"/>
        <source>stepdown</source>
        <translation>Stepdown</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="490"/>
        <source>holding</source>
        <translation>Warteschleife</translation>
    </message>
</context>
<context>
    <name>RouteContextMenu</name>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="8"/>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="11"/>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="17"/>
        <source>Compute IAS/alt</source>
        <translation>IAS/Höhe berechnen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="28"/>
        <source>Clear route</source>
        <translation>Route leeren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="34"/>
        <source>Reverse route</source>
        <translation>Route umkehren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="41"/>
        <source>Fit to zoom</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>RouteMenu</name>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="6"/>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="33"/>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="38"/>
        <source>Add point to the route</source>
        <translation>Punkt zur Route hinzufügen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="44"/>
        <source>Start with point</source>
        <translation>Mit Punkt beginnen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="49"/>
        <source>End with point</source>
        <translation>Mit Punkt enden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="54"/>
        <source>Remove point from route</source>
        <translation>Punkt aus Route entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="60"/>
        <source>Add or remove point</source>
        <translation>Punkt hinzufügen/entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="67"/>
        <source>Compute altitudes and speeds</source>
        <translation>Höhen und Geschwindigkeiten berechnen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="73"/>
        <source>Autocompute on waypoint change</source>
        <translation>Bei Wegpunktänderung berechnen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="79"/>
        <source>Information for point</source>
        <translation>Informationen zum Punkt</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="85"/>
        <source>Information for waypoint</source>
        <translation>Informationen zum Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="91"/>
        <source>Edit the current waypoint</source>
        <translation>Aktuellen Wegpunkt bearbeiten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="98"/>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="103"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="110"/>
        <source>Update oceanic tracks...</source>
        <translation>Ozeanische Tracks aktualisieren...</translation>
    </message>
</context>
<context>
    <name>Router</name>
    <message>
        <location filename="../../flightplan/router.cpp" line="22"/>
        <source>Navigation database changed. Please generate the route again.</source>
        <translation>Die Navigationsdatenbank hat sich geändert. Bitte die Route erneut erzeugen.</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="141"/>
        <location filename="../../flightplan/router.cpp" line="152"/>
        <source>Routing interrupted</source>
        <translation>Routenberechnung unterbrochen</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="145"/>
        <source>Routing done!</source>
        <translation>Routenberechnung abgeschlossen!</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="149"/>
        <source>Need two valid, different points for departure and arrival</source>
        <translation>Für Abflug und Ankunft sind zwei gültige, verschiedene Punkte nötig</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="155"/>
        <source>No path found between departure and arrival</source>
        <translation>Kein Weg zwischen Abflug und Ankunft gefunden</translation>
    </message>
</context>
<context>
    <name>Runway</name>
    <message>
        <location filename="../../items/runway.cpp" line="265"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="271"/>
        <source>Runway %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="275"/>
        <source>Attached to %1</source>
        <translation>Gehört zu %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="276"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="287"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="288"/>
        <source>Surface</source>
        <translation>Belag</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="289"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="290"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="292"/>
        <source>Available thresholds</source>
        <translation>Verfügbare Schwellen</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="295"/>
        <source>heading %1</source>
        <translation>Kurs %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="299"/>
        <location filename="../../items/runway.cpp" line="314"/>
        <source>Instrument Landing System</source>
        <translation>Instrumentenlandesystem</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="326"/>
        <source>Procedures for %1</source>
        <translation>Verfahren für %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="335"/>
        <source>No %1</source>
        <translation>Kein %1</translation>
    </message>
</context>
<context>
    <name>RunwayContextMenu</name>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="9"/>
        <source>Runway %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="12"/>
        <source>Show information</source>
        <translation>Informationen anzeigen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="17"/>
        <source>Fit to zoom</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>Segment</name>
    <message>
        <location filename="../../items/segment.cpp" line="141"/>
        <source>LOW (Victor) enroute</source>
        <translation>LOW-Strecke (Victor)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="143"/>
        <source>HIGH (Jet) enroute</source>
        <translation>HIGH-Strecke (Jet)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="145"/>
        <source>TRACK route</source>
        <translation>TRACK-Route</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="147"/>
        <source>Procedure route</source>
        <translation>Verfahrensroute</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="149"/>
        <source>DRCT direct route</source>
        <translation>DRCT-Direktroute</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="159"/>
        <location filename="../../items/segment.cpp" line="186"/>
        <source>no restriction</source>
        <translation>keine Einschränkung</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="161"/>
        <source>backward</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="163"/>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="221"/>
        <source>Route %1</source>
        <translation>Luftstraße %1</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="222"/>
        <source>Segment from %1 to %2</source>
        <translation>Segment von %1 nach %2</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="224"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="225"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="227"/>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="229"/>
        <source>Flight level</source>
        <translation>Flugflächen</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="230"/>
        <source>Distance</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="233"/>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="237"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>SegmentContextMenu</name>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="12"/>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="15"/>
        <source>Show information</source>
        <translation>Informationen anzeigen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="20"/>
        <source>Fit to zoom</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="26"/>
        <source>First point %1</source>
        <translation>Erster Punkt %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="29"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="50"/>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="34"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="55"/>
        <source>Add to the route</source>
        <translation>Zur Route hinzufügen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="40"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="61"/>
        <source>Remove from route</source>
        <translation>Aus Route entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="47"/>
        <source>Second point %1</source>
        <translation>Zweiter Punkt %1</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdate</name>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="27"/>
        <source>Software update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="155"/>
        <source>Checking for software updates...</source>
        <translation>Suche nach Softwareupdates...</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="164"/>
        <source>New version %1 available (you are running version %2).</source>
        <translation>Neue Version %1 verfügbar (Sie verwenden Version %2).</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="177"/>
        <source>You are already runnning the latest version %1.</source>
        <translation>Sie verwenden bereits die neueste Version %1.</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="181"/>
        <source>Cannot check for new version, error code %1</source>
        <translation>Suche nach neuer Version nicht möglich, Fehlercode %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="188"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="197"/>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="197"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SplashDialog</name>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="29"/>
        <source>AIRAC %1</source>
        <translation>AIRAC %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="31"/>
        <source>AIRAC %1 is outdated</source>
        <translation>AIRAC %1 ist veraltet</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="32"/>
        <source>→ get cycle %2 from </source>
        <translation>→ Zyklus %2 erhältlich bei </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="89"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="96"/>
        <source>Loading ...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../../items/startup.cpp" line="70"/>
        <source>Unknown startup type</source>
        <translation>Unbekannter Abstellplatztyp</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="77"/>
        <source>Unknown airplanes</source>
        <translation>Unbekannte Flugzeuge</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="114"/>
        <source>Startup location %1</source>
        <translation>Abstellposition %1</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="116"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="117"/>
        <source>Airplanes</source>
        <translation>Flugzeuge</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="118"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <location filename="../../qml/panel/StatusPanel.qml" line="35"/>
        <source>AIRAC %1</source>
        <translation>AIRAC %1</translation>
    </message>
</context>
<context>
    <name>Taxiname</name>
    <message>
        <location filename="../../items/taxiname.cpp" line="40"/>
        <source>Taxiway</source>
        <translation>Rollweg</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="42"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="43"/>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="44"/>
        <source>Wingspan</source>
        <translation>Spannweite</translation>
    </message>
</context>
<context>
    <name>Tracks</name>
    <message>
        <location filename="../../database/tracks.cpp" line="164"/>
        <source>Cannot download tracks: %1</source>
        <translation>Tracks können nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="177"/>
        <source>Cannot read tracks: %1</source>
        <translation>Tracks können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="182"/>
        <source>Cannot read tracks: expected a list of tracks.</source>
        <translation>Tracks können nicht gelesen werden: Liste von Tracks erwartet.</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="252"/>
        <source>Tracks not updated: the navigation database changed during the update.</source>
        <translation>Tracks nicht aktualisiert: Die Navigationsdatenbank hat sich während der Aktualisierung geändert.</translation>
    </message>
</context>
<context>
    <name>TracksUpdateDialog</name>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="9"/>
        <source>Oceanic tracks</source>
        <translation>Ozeanische Tracks</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="17"/>
        <source>Updating tracks...</source>
        <translation>Tracks werden aktualisiert...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="25"/>
        <source>Updated tracks:</source>
        <translation>Aktualisierte Tracks:</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="45"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TransitionContextMenu</name>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="10"/>
        <source>Transition %1</source>
        <translation>Transition %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="13"/>
        <source>Insert transition</source>
        <translation>Transition einfügen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="19"/>
        <source>Hide %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="24"/>
        <source>Show only %1</source>
        <translation>Nur %1 anzeigen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="30"/>
        <source>Procedure %1</source>
        <translation>Verfahren %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="33"/>
        <source>Show all transitions</source>
        <translation>Alle Transitions anzeigen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="38"/>
        <source>Fit to zoom</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="6"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="9"/>
        <source>Flight plan</source>
        <translation>Flugplan</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="15"/>
        <source>Side panel</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="22"/>
        <source>Previous info item</source>
        <translation>Vorherige Information</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="28"/>
        <source>Next info item</source>
        <translation>Nächste Information</translation>
    </message>
</context>
<context>
    <name>Waypoint</name>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="121"/>
        <source>Initial climb</source>
        <translation>Anfangssteigflug</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="123"/>
        <source>Climb</source>
        <translation>Steigflug</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="125"/>
        <source>Cruise</source>
        <translation>Reiseflug</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="127"/>
        <source>Descent</source>
        <translation>Sinkflug</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="129"/>
        <source>Approach</source>
        <translation>Anflug</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="139"/>
        <source>Top of climb (TOC)</source>
        <translation>Ende des Steigflugs (TOC)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="141"/>
        <source>Top of descent (TOD)</source>
        <translation>Beginn des Sinkflugs (TOD)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="143"/>
        <source>Apogee (TOC/TOD)</source>
        <translation>Scheitelpunkt (TOC/TOD)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Arrival %1</source>
        <translation>Ankunft %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Departure %1</source>
        <translation>Abflug %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Waypoint %1</source>
        <translation>Wegpunkt %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="106"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="110"/>
        <source>State</source>
        <translation>Flugphase</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="112"/>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="115"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="119"/>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="121"/>
        <source>Destination</source>
        <translation>Bis zum Ziel</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="124"/>
        <source>Fuel on board</source>
        <translation>Kraftstoff an Bord</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="130"/>
        <source>Air temp.</source>
        <translation>Lufttemp.</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="133"/>
        <source>Air press.</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="136"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="141"/>
        <source>More info</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="141"/>
        <source>for %1 %2</source>
        <translation>zu %1 %2</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="154"/>
        <source>Next waypoint</source>
        <translation>Nächster Wegpunkt</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="155"/>
        <source>Code</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="157"/>
        <source>Airway</source>
        <translation>Luftstraße</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="158"/>
        <source>Heading</source>
        <translation>Steuerkurs</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="159"/>
        <source>To next</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="161"/>
        <source>Next in</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="163"/>
        <source>Fly at</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="168"/>
        <source>Slope</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="170"/>
        <source>Vertical speed</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>WaypointContextMenu</name>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="15"/>
        <source>Waypoint %1</source>
        <translation>Wegpunkt %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="18"/>
        <source>%1 information</source>
        <translation>%1-Informationen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="23"/>
        <source>Waypoint info</source>
        <translation>Wegpunktinfo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="28"/>
        <source>Edit waypoint...</source>
        <translation>Wegpunkt bearbeiten...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="48"/>
        <source>Remove waypoint</source>
        <translation>Wegpunkt entfernen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="54"/>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="60"/>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="66"/>
        <source>Duplicate waypoint</source>
        <translation>Wegpunkt duplizieren</translation>
    </message>
</context>
<context>
    <name>WaypointDelegateModel</name>
    <message>
        <location filename="../../qml/delegate/WaypointDelegateModel.qml" line="260"/>
        <source>No SID</source>
        <translation>Keine SID</translation>
    </message>
    <message>
        <location filename="../../qml/delegate/WaypointDelegateModel.qml" line="260"/>
        <source>No STAR</source>
        <translation>Keine STAR</translation>
    </message>
</context>
<context>
    <name>WaypointEditDialog</name>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="20"/>
        <source>Edit waypoint %1</source>
        <translation>Wegpunkt %1 bearbeiten</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="72"/>
        <source>Altitude and IAS cannot be modified as &apos;auto-compute&apos; is enabled.
</source>
        <translation>Höhe und IAS sind nicht änderbar, solange die automatische Berechnung an ist.
</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="72"/>
        <source>You can uncheck this feature in the &apos;Route&apos; menu.</source>
        <translation>Sie lässt sich im Menü „Route“ abschalten.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="76"/>
        <source>Edit altitude, IAS or comment for this waypoint. Empty the field 
</source>
        <translation>Höhe, IAS oder Kommentar dieses Wegpunkts bearbeiten. Ein geleertes Feld 
</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="76"/>
        <source>to clear the value.</source>
        <translation>löscht den Wert.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="82"/>
        <source>Editable properties</source>
        <translation>Änderbare Werte</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="88"/>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="94"/>
        <source>FL or ft</source>
        <translation>FL oder ft</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="99"/>
        <source>Format 1500ft or FL300</source>
        <translation>Format 1500ft oder FL300</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="103"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="109"/>
        <source>M or kts</source>
        <translation>M oder kts</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="114"/>
        <source>Format 180kts or M0.78</source>
        <translation>Format 180kts oder M0.78</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="118"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="134"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="139"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WeatherKeyField</name>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="15"/>
        <source>Weather map API key</source>
        <translation>API-Schlüssel der Wetterkarte</translation>
    </message>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="23"/>
        <source>32 hexadecimal characters</source>
        <translation>32 Hexadezimalzeichen</translation>
    </message>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="31"/>
        <source>Not a valid key</source>
        <translation>Ungültiger Schlüssel</translation>
    </message>
</context>
<context>
    <name>XpConnect</name>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="119"/>
        <source>Connecting to X-Plane...</source>
        <translation>Verbindung mit X-Plane wird hergestellt...</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="137"/>
        <source>Cannot connected to X-Plane!... check settings</source>
        <translation>Keine Verbindung zu X-Plane!... Einstellungen prüfen</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="139"/>
        <source>Disconnected from X-Plane</source>
        <translation>Von X-Plane getrennt</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="169"/>
        <source>Airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="170"/>
        <source>Simulator beacon</source>
        <translation>Simulator-Bake</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="172"/>
        <source>Heading</source>
        <translation>Steuerkurs</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="173"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="175"/>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="176"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="181"/>
        <source>Vertical speed</source>
        <translation>Vertikalgeschwindigkeit</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="182"/>
        <source>Fuel on board</source>
        <translation>Kraftstoff an Bord</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="269"/>
        <source>Connected to X-Plane</source>
        <translation>Mit X-Plane verbunden</translation>
    </message>
</context>
<context>
    <name>XpLoader</name>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="87"/>
        <source>Loading fix points:</source>
        <translation>Fixpunkte werden geladen:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="117"/>
        <source>Loading nav points:</source>
        <translation>Funknavigationsanlagen werden geladen:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="160"/>
        <source>Loading segments:</source>
        <translation>Segmente werden geladen:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="202"/>
        <source>Loading user fix points:</source>
        <translation>Benutzerfixpunkte werden geladen:</translation>
    </message>
    <message>
        <location filename="../../database/xploaderapt.cpp" line="277"/>
        <source>Loading airports:</source>
        <translation>Flughäfen werden geladen:</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="163"/>
        <source>Loading tracks...</source>
        <translation>Tracks werden geladen...</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="167"/>
        <source>WARNING: incoherent data cycles among FIX/NAV/AWY files!</source>
        <translation>WARNUNG: uneinheitliche Datenzyklen in den FIX/NAV/AWY-Dateien!</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="173"/>
        <source>ERROR: FAACIFP cannot be loaded as of now!
Please uncheck custom data.</source>
        <translation>FEHLER: FAACIFP kann derzeit nicht geladen werden!
Bitte eigene Daten abwählen.</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="175"/>
        <source>ERROR: no valid X-Plane installation 
at given path!</source>
        <translation>FEHLER: keine gültige X-Plane-Installation 
am angegebenen Pfad!</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="180"/>
        <source>Compressing database...</source>
        <translation>Datenbank wird komprimiert...</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="182"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="184"/>
        <source>ERROR: cannot write databasefile</source>
        <translation>FEHLER: Datenbankdatei kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
