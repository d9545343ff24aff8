<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Airport</name>
        <message>
            <location filename="../../items/airport.cpp" line="94" />
            <source>Airport %1</source>
            <translation>Aéroport %1</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="97" />
            <source>Region</source>
            <translation>Région</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="98" />
            <source>UID</source>
            <translation>UID</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="99" />
            <source>Elevation</source>
            <translation>Altitude</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="100" />
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="115" />
            <source>METAR</source>
            <translation>METAR</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="116" />
            <source>Loading METAR...</source>
            <translation>Chargement du METAR...</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="128" />
            <source>Runway</source>
            <translation>Piste</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="136" />
            <source>Air Traffic Control (ATC)</source>
            <translation>Contrôle aérien (ATC)</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="138" />
            <source>No ATCs for %1</source>
            <translation>Aucune fréquence ATC pour %1</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="145" />
            <source>ATC</source>
            <translation>ATC</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="156" />
            <source>SID/STAR procedures</source>
            <translation>Procédures SID/STAR</translation>
        </message>
        <message>
            <location filename="../../items/airport.cpp" line="158" />
            <source>No procedures for %1</source>
            <translation>Aucune procédure pour %1</translation>
        </message>
    </context>
    <context>
        <name>Atc</name>
        <message>
            <location filename="../../items/atc.cpp" line="14" />
            <source>AWOS, ASOS, ATIS</source>
            <translation>AWOS, ASOS, ATIS</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="16" />
            <source>Unicom, CTAF, Radio</source>
            <translation>Unicom, CTAF, Radio</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="18" />
            <source>Clearance delivery</source>
            <translation>Délivrance des clairances</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="20" />
            <source>Ground</source>
            <translation>Sol</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="22" />
            <source>Tower</source>
            <translation>Tour</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="24" />
            <source>Approach</source>
            <translation>Approche</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="26" />
            <source>Departure</source>
            <translation>Départ</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="28" />
            <source>Unkown ATC type</source>
            <translation>Type ATC inconnu</translation>
        </message>
        <message>
            <location filename="../../items/atc.cpp" line="34" />
            <source>%1MHz</source>
            <translation>%1MHz</translation>
        </message>
    </context>
    <context>
        <name>Database</name>
        <message>
            <location filename="../../database/databasefile.cpp" line="85" />
            <source>Uncompressing database...</source>
            <translation>Décompression de la base de données...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="128" />
            <source>Loading points...</source>
            <translation>Chargement des points...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="134" />
            <source>Loading procedures...</source>
            <translation>Chargement des procédures...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="139" />
            <source>Loading segments...</source>
            <translation>Chargement des segments...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="144" />
            <source>Loading runways...</source>
            <translation>Chargement des pistes...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="152" />
            <source>Loading aiport boundaries...</source>
            <translation>Chargement des limites d'aéroport...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="157" />
            <source>Loading taxiways...</source>
            <translation>Chargement des voies de circulation...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="167" />
            <source>Loading ground paintings...</source>
            <translation>Chargement des marquages au sol...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="172" />
            <source>Loading taxi names...</source>
            <translation>Chargement des noms de voies de circulation...</translation>
        </message>
        <message>
            <location filename="../../database/databasefile.cpp" line="177" />
            <source>Loading startup points...</source>
            <translation>Chargement des postes de stationnement...</translation>
        </message>
    </context>
    <context>
        <name>Document</name>
        <message>
            <location filename="../../flightplan/document.cpp" line="83" />
            <location filename="../../flightplan/document.cpp" line="90" />
            <location filename="../../flightplan/document.cpp" line="93" />
            <source>Cannot save file</source>
            <translation>Impossible d'enregistrer le fichier</translation>
        </message>
        <message>
            <location filename="../../flightplan/document.cpp" line="114" />
            <location filename="../../flightplan/document.cpp" line="120" />
            <location filename="../../flightplan/document.cpp" line="138" />
            <source>Cannot open file</source>
            <translation>Impossible d'ouvrir le fichier</translation>
        </message>
        <message>
            <location filename="../../flightplan/document.cpp" line="142" />
            <location filename="../../flightplan/document.cpp" line="144" />
            <source>Wrong file format</source>
            <translation>Format de fichier incorrect</translation>
        </message>
        <message>
            <location filename="../../flightplan/document.cpp" line="142" />
            <source>This file is not recognized as a flightplan FMS file.</source>
            <translation>Ce fichier n'est pas reconnu comme un plan de vol FMS.</translation>
        </message>
        <message>
            <location filename="../../flightplan/document.cpp" line="144" />
            <source>This file is not at FMS version 3 or FMS1100.</source>
            <translation>Ce fichier n'est pas au format FMS version 3 ou FMS1100.</translation>
        </message>
    </context>
    <context>
        <name>Metar</name>
        <message>
            <location filename="../../presentation/metar.cpp" line="52" />
            <source>Few clouds</source>
            <translation>Quelques nuages</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="54" />
            <source>Scattered clouds</source>
            <translation>Nuages épars</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="56" />
            <source>Broken cloud cover</source>
            <translation>Couverture nuageuse fragmentée</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="58" />
            <source>Overcast</source>
            <translation>Couvert</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="59" />
            <source>Vertical visibility</source>
            <translation>Visibilité verticale</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="66" />
            <source>drizzle</source>
            <translation>bruine</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="67" />
            <source>rain</source>
            <translation>pluie</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="68" />
            <source>snow</source>
            <translation>neige</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="69" />
            <source>snow grains</source>
            <translation>neige en grains</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="70" />
            <source>ice crystals</source>
            <translation>cristaux de glace</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="71" />
            <source>ice pellets</source>
            <translation>granules de glace</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="72" />
            <source>hail</source>
            <translation>grêle</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="73" />
            <source>small hail or snow pellets</source>
            <translation>grésil</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="74" />
            <source>unknown precipitation</source>
            <translation>précipitations inconnues</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="75" />
            <source>mist</source>
            <translation>brume</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="76" />
            <source>fog</source>
            <translation>brouillard</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="77" />
            <source>smoke</source>
            <translation>fumée</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="78" />
            <source>volcanic ash</source>
            <translation>cendres volcaniques</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="79" />
            <source>widespread dust</source>
            <translation>poussière généralisée</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="80" />
            <source>sand</source>
            <translation>sable</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="81" />
            <source>haze</source>
            <translation>brume sèche</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="82" />
            <source>spray</source>
            <translation>embruns</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="83" />
            <source>dust or sand whirls</source>
            <translation>tourbillons de poussière ou de sable</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="84" />
            <source>squalls</source>
            <translation>grains</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="85" />
            <source>funnel cloud</source>
            <translation>nuage en entonnoir</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="86" />
            <source>sandstorm</source>
            <translation>tempête de sable</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="87" />
            <source>duststorm</source>
            <translation>tempête de poussière</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="125" />
            <source>kt</source>
            <translation>kt</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="127" />
            <source>m/s</source>
            <translation>m/s</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="128" />
            <source>km/h</source>
            <translation>km/h</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="147" />
            <source>Calm</source>
            <translation>Calme</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="151" />
            <source>Variable direction at %1 %2</source>
            <translation>Direction variable à %1 %2</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="153" />
            <source>From %1° true at %2 %3</source>
            <translation>Du %1° vrai à %2 %3</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="155" />
            <source>, gusting to %1 %2</source>
            <translation>, rafales à %1 %2</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="168" />
            <source>Varying from %1° to %2° true</source>
            <translation>Variable du %1° au %2° vrai</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="176" />
            <location filename="../../presentation/metar.cpp" line="194" />
            <source>10 km or more</source>
            <translation>10 km ou plus</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="177" />
            <source>No significant weather</source>
            <translation>Pas de phénomène significatif</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="179" />
            <source>No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus</source>
            <translation>Pas de nuages sous 5000 ft ou sous l'altitude minimale de secteur la plus élevée ; ni cumulonimbus ni cumulus bourgeonnant</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="196" />
            <source>Less than 50 m</source>
            <translation>Moins de 50 m</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="198" />
            <source>%1 m</source>
            <translation>%1 m</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="204" />
            <source>%1 %2 statute miles</source>
            <translation>%1 %2 milles terrestres</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="221" />
            <source>Less than %1 statute miles</source>
            <translation>Moins de %1 milles terrestres</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="223" />
            <source>More than %1 statute miles</source>
            <translation>Plus de %1 milles terrestres</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="225" />
            <source>%1 statute miles</source>
            <translation>%1 milles terrestres</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="238" />
            <source>%1, height unavailable</source>
            <translation>%1, hauteur non disponible</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="240" />
            <source>%1 below 100 ft above ground</source>
            <translation>%1 sous 100 ft sol</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="242" />
            <source>%1 at %2 ft above ground</source>
            <translation>%1 à %2 ft sol</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="245" />
            <source> (cumulonimbus)</source>
            <translation> (cumulonimbus)</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="247" />
            <source> (towering cumulus)</source>
            <translation> (cumulus bourgeonnant)</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="255" />
            <source>Clear sky</source>
            <translation>Ciel clair</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="257" />
            <source>No clouds detected below 12000 ft</source>
            <translation>Aucun nuage détecté sous 12000 ft</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="259" />
            <source>No clouds detected</source>
            <translation>Aucun nuage détecté</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="261" />
            <source>No significant clouds</source>
            <translation>Pas de nuages significatifs</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="284" />
            <source>%1 hPa</source>
            <translation>%1 hPa</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="286" />
            <source>%1 inHg</source>
            <translation>%1 inHg</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="332" />
            <source>Observed</source>
            <translation>Observation</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="333" />
            <source>Day %1 of the month, %2:%3 UTC</source>
            <translation>Jour %1 du mois, %2:%3 UTC</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="335" />
            <source>Report</source>
            <translation>Message</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="335" />
            <source>Automated observation</source>
            <translation>Observation automatique</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="336" />
            <source>Wind</source>
            <translation>Vent</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="337" />
            <source>Wind direction</source>
            <translation>Direction du vent</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="338" />
            <source>Visibility</source>
            <translation>Visibilité</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="339" />
            <source>Weather</source>
            <translation>Temps présent</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="340" />
            <source>Clouds</source>
            <translation>Nuages</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="341" />
            <source>Temperature</source>
            <translation>Température</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="342" />
            <source>Dew point</source>
            <translation>Point de rosée</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="343" />
            <source>Altimeter (QNH)</source>
            <translation>Altimètre (QNH)</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="350" />
            <source>more than %1</source>
            <translation>plus de %1</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="360" />
            <source>%1 °C</source>
            <translation>%1 °C</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="379" />
            <source> and </source>
            <translation> et </translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="383" />
            <source>light %1</source>
            <translation>%1 faible</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="385" />
            <source>heavy %1</source>
            <translation>%1 forte</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="391" />
            <source>thunderstorm with %1</source>
            <translation>orage avec %1</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="394" />
            <source>thunderstorm</source>
            <translation>orage</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="396" />
            <source>showers</source>
            <translation>averses</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="396" />
            <source>showers of %1</source>
            <translation>averses de %1</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="398" />
            <source>freezing %1</source>
            <translation>%1 verglaçante</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="400" />
            <source>shallow %1</source>
            <translation>%1 mince</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="402" />
            <source>partial %1</source>
            <translation>%1 partielle</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="404" />
            <source>patches of %1</source>
            <translation>bancs de %1</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="406" />
            <source>low drifting %1</source>
            <translation>chasse-%1 basse</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="408" />
            <source>blowing %1</source>
            <translation>chasse-%1 élevée</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="414" />
            <source>%1 in the vicinity</source>
            <translation>%1 au voisinage</translation>
        </message>
        <message>
            <location filename="../../presentation/metar.cpp" line="416" />
            <source>tornado or waterspout</source>
            <translation>tornade ou trombe marine</translation>
        </message>
    </context>
    <context>
        <name>NetLoader</name>
        <message>
            <location filename="../../database/netloader.cpp" line="64" />
            <location filename="../../database/netloader.cpp" line="113" />
            <location filename="../../database/netloader.cpp" line="133" />
            <source>ERROR: cannot write databasefile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="81" />
            <source>Downloading database:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="83" />
            <source>Downloading database: %1 MB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="119" />
            <source>ERROR: cannot download database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="124" />
            <source>Writing database file...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="128" />
            <location filename="../../database/netloader.cpp" line="146" />
            <source>ERROR: cannot load database file!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="139" />
            <source>Loading database...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/netloader.cpp" line="146" />
            <source>Database successfully downloaded!</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlanFile</name>
        <message>
            <location filename="../../flightplan/planfile.cpp" line="220" />
            <source>Invalid position %1, %2 of point %3 at line %4!</source>
            <translation>Position %1, %2 invalide du point %3 à la ligne %4 !</translation>
        </message>
    </context>
    <context>
        <name>Point</name>
        <message>
            <location filename="../../items/point.cpp" line="31" />
            <source>Region %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="33" />
            <source>enroute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="33" />
            <source>attached to %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="260" />
            <source>ARC Center Fix Waypoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="261" />
            <source>Combined Named Intersection and RNAV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="262" />
            <source>Unnamed Charted Intersection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="263" />
            <source>Middle Marker as Waypoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="264" />
            <source>NDB Navaid as Waypoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="265" />
            <source>Outer Marker as Waypoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="266" />
            <source>Named Intersection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="267" />
            <source>RNAV Waypoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="270" />
            <source>Final Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="271" />
            <source>Initial and Final Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="272" />
            <source>Final Approach Course Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="273" />
            <source>Intermediate Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="274" />
            <source>Off-Route Intersection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="275" />
            <source>Initial Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="276" />
            <source>Final Approach Course Fix at Initial Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="277" />
            <source>Final Approach Course Fix at Intermediate Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="278" />
            <source>Missed Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="279" />
            <source>Initial Approach Fix and Missed Approach Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="280" />
            <source>Oceanic Entry/Exit Waypoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="281" />
            <source>Unnamed Stepdown Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="282" />
            <source>Named Stepdown Fix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="283" />
            <source>FIR/UIR or Controlled Airspace Intersection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="284" />
            <source>Latitude/Longitude Intersection Full Degree of Latitude</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="285" />
            <source>Latitude/Longitude Intersection Half Degree of Latitude</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="288" />
            <source>SID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="289" />
            <source>STAR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="290" />
            <source>Approach</source>
            <translation type="unfinished">Approche</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="291" />
            <source>Multiple</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="326" />
            <source>%1 %2</source>
            <translation type="unfinished">%1 %2</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="329" />
            <source>Region</source>
            <translation type="unfinished">Région</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="330" />
            <source>UID</source>
            <translation type="unfinished">UID</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="331" />
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="333" />
            <source>Frequency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="335" />
            <source>FIX type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="336" />
            <source>Terminal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="336" />
            <source>enroute (no terminal)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/point.cpp" line="338" />
            <source>Elevation</source>
            <translation type="unfinished">Altitude</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="339" />
            <source>Position</source>
            <translation type="unfinished">Position</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="357" />
            <source>Attached %1 procedure</source>
            <translation>Procédure %1 associée</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="374" />
            <source>to %1 %2 (%3 %4)</source>
            <translation>vers %1 %2 (%3 %4)</translation>
        </message>
        <message>
            <location filename="../../items/point.cpp" line="375" />
            <source>from %1 %2 (%3 %4)</source>
            <translation>depuis %1 %2 (%3 %4)</translation>
        </message>
    </context>
    <context>
        <name>Procedure</name>
        <message>
            <location filename="../../items/procedure.cpp" line="102" />
            <source>Unknown procedure type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="594" />
            <location filename="../../items/procedure.cpp" line="634" />
            <source>Transition %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="595" />
            <source>%1 %2</source>
            <translation type="unfinished">%1 %2</translation>
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="596" />
            <location filename="../../items/procedure.cpp" line="617" />
            <location filename="../../items/procedure.cpp" line="635" />
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="602" />
            <source>Missed approach:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="613" />
            <source>%1 %2 %3</source>
            <translation type="unfinished">%1 %2 %3</translation>
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="615" />
            <source>UID</source>
            <translation type="unfinished">UID</translation>
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="616" />
            <source>Terminal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="618" />
            <source>Records</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="621" />
            <source>Outputs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="624" />
            <source>Inputs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="632" />
            <source>Instructions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/procedure.cpp" line="643" />
            <source>Missed approach</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="37" />
            <source>This file is not an XML document, it can not be opened!</source>
            <translation>Ce fichier n'est pas un document XML, il ne peut pas être ouvert !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="46" />
            <source>This file has been generated with %1, it can not be opened!</source>
            <translation>Ce fichier a été créé avec %1, il ne peut pas être ouvert !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="50" />
            <source>This file has been generated with incompatible version %1, it can not be opened!</source>
            <translation>Ce fichier a été créé avec la version incompatible %1, il ne peut pas être ouvert !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="63" />
            <source>End of document was expected at line %1</source>
            <translation>La fin du document était attendue à la ligne %1</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="74" />
            <source>Error expecting &lt;%1&gt; start element at line %2!</source>
            <translation>Erreur : élément de début &lt;%1&gt; attendu à la ligne %2 !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="83" />
            <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
            <translation>Erreur : élément de fin &lt;/%1&gt; attendu à la ligne %2 !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="98" />
            <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
            <translation>Nombre d'entrées %1 invalide pour l'élément &lt;%2&gt; à la ligne %3 !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="130" />
            <source>Error at line %2 expecting string got %1!</source>
            <translation>Erreur à la ligne %2 : texte attendu, %1 trouvé !</translation>
        </message>
        <message>
            <location filename="../../utility/xmlstreamreader.cpp" line="140" />
            <location filename="../../utility/xmlstreamreader.cpp" line="152" />
            <location filename="../../utility/xmlstreamreader.cpp" line="167" />
            <source>Error at line %2 expecting integer got %1!</source>
            <translation>Erreur à la ligne %2 : entier attendu, %1 trouvé !</translation>
        </message>
        <message>
            <location filename="../../items/region.cpp" line="32" />
            <source>Unknown region</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Record</name>
        <message>
            <location filename="../../items/record.cpp" line="300" />
            <source>Unknown record type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="361" />
            <source>left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="363" />
            <source>right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="365" />
            <source>either</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="381" />
            <source>Initial fix %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="383" />
            <source>Track to fix %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="385" />
            <source>Course %1 to fix %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="387" />
            <source>Direct to fix %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="389" />
            <source>Fix %1 course %2 to an altitude</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="391" />
            <source>Track %1 from fix %2 from to distance %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="393" />
            <source>Track %1 from fix %2 to DME %3 distance %4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="396" />
            <source>From fix %1 heading %2 to a manual termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="398" />
            <source>Course %1 to an altitude</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="400" />
            <source>Course %1 to DME %2 distance %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="402" />
            <source>Course %1 to an intercept</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="404" />
            <source>Course %1 to VOR %2 radial %3 termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="406" />
            <source>Constant radius %1 arc center %2 to fix %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="408" />
            <source>Arc radius center %1 to fix %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="410" />
            <source>Heading %1 to an altitude termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="412" />
            <source>Heading %1 to DME %2 distance %3 termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="414" />
            <source>Heading %1 to an intercept</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="416" />
            <source>Heading %1 to a manual termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="418" />
            <source>Heading %1 to VOR %2 radial %3 termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="420" />
            <source>045/180 procedure from %1 heading %2 turn %3 %4 (%5 each)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="423" />
            <source>Racetrack course %1 reversal %2 %3 (%4 each), altitude termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="426" />
            <source>Racetrack course %1 reversal %2 %3 (%4 each), single circuit terminating at fix %5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="429" />
            <source>Racetrack course %1 reversal %2 %3 (%4 each), manual termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="432" />
            <source>Unknown record termination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="442" />
            <source>at or above %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="444" />
            <source>at or below %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="446" />
            <source>at %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="448" />
            <source>at or above %1 to at or below %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="451" />
            <source>at or above %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="453" />
            <source>at %1, glide slope FAF altitude at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="455" />
            <source>at or above %1, glide slope FAF altitude at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="457" />
            <source>at %1, glide slope FACF altitude at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="459" />
            <source>at or above %1, glide slope FACF altitude at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="461" />
            <source>at or above %1 for stepdown fix in final approach</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="463" />
            <source>Unknown record altitude description</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="469" />
            <source>limited to %1kts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="476" />
            <source>IAF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="478" />
            <source>FACF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="480" />
            <source>FAF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="485" />
            <source>fly-over</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="487" />
            <source>stepdown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/record.cpp" line="489" />
            <source>holding</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Router</name>
        <message>
            <location filename="../../flightplan/router.cpp" line="22" />
            <source>Navigation database changed. Please generate the route again.</source>
            <translation>La base de navigation a changé. Veuillez générer la route à nouveau.</translation>
        </message>
        <message>
            <location filename="../../flightplan/router.cpp" line="141" />
            <location filename="../../flightplan/router.cpp" line="152" />
            <source>Routing interrupted</source>
            <translation>Calcul de route interrompu</translation>
        </message>
        <message>
            <location filename="../../flightplan/router.cpp" line="145" />
            <source>Routing done!</source>
            <translation>Calcul de route terminé !</translation>
        </message>
        <message>
            <location filename="../../flightplan/router.cpp" line="149" />
            <source>Need two valid, different points for departure and arrival</source>
            <translation>Il faut deux points valides et différents pour le départ et l'arrivée</translation>
        </message>
        <message>
            <location filename="../../flightplan/router.cpp" line="155" />
            <source>No path found between departure and arrival</source>
            <translation>Aucun chemin trouvé entre le départ et l'arrivée</translation>
        </message>
    </context>
    <context>
        <name>Runway</name>
        <message>
            <location filename="../../items/runway.cpp" line="264" />
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="270" />
            <source>Runway %1</source>
            <translation>Piste %1</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="274" />
            <source>Attached to %1</source>
            <translation>Rattachée à %1</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="275" />
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="286" />
            <source>UID</source>
            <translation>UID</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="287" />
            <source>Surface</source>
            <translation>Revêtement</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="288" />
            <source>Length</source>
            <translation>Longueur</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="289" />
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="291" />
            <source>Available thresholds</source>
            <translation>Seuils disponibles</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="294" />
            <source>heading %1</source>
            <translation>cap %1</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="298" />
            <location filename="../../items/runway.cpp" line="313" />
            <source>Instrument Landing System</source>
            <translation>Système d'atterrissage aux instruments</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="325" />
            <source>Procedures for %1</source>
            <translation>Procédures pour %1</translation>
        </message>
        <message>
            <location filename="../../items/runway.cpp" line="334" />
            <source>No %1</source>
            <translation>Aucune %1</translation>
        </message>
    </context>
    <context>
        <name>Segment</name>
        <message>
            <location filename="../../items/segment.cpp" line="141" />
            <source>LOW (Victor) enroute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="143" />
            <source>HIGH (Jet) enroute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="145" />
            <source>TRACK route</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="147" />
            <source>Procedure route</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="149" />
            <source>DRCT direct route</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="159" />
            <location filename="../../items/segment.cpp" line="186" />
            <source>no restriction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="161" />
            <source>backward</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="163" />
            <source>forward</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="221" />
            <source>Route %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="222" />
            <source>Segment from %1 to %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="224" />
            <source>UID</source>
            <translation type="unfinished">UID</translation>
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="225" />
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="227" />
            <source>Direction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="229" />
            <source>Flight level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="230" />
            <source>Distance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="233" />
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/segment.cpp" line="237" />
            <source>End</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Startup</name>
        <message>
            <location filename="../../items/startup.cpp" line="65" />
            <source>Unknown startup type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/startup.cpp" line="72" />
            <source>Unknown airplanes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/startup.cpp" line="109" />
            <source>Startup location %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/startup.cpp" line="111" />
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/startup.cpp" line="112" />
            <source>Airplanes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/startup.cpp" line="113" />
            <source>Position</source>
            <translation type="unfinished">Position</translation>
        </message>
    </context>
    <context>
        <name>Taxiname</name>
        <message>
            <location filename="../../items/taxiname.cpp" line="35" />
            <source>Taxiway</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/taxiname.cpp" line="37" />
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/taxiname.cpp" line="38" />
            <source>Direction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../items/taxiname.cpp" line="39" />
            <source>Wingspan</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tracks</name>
        <message>
            <location filename="../../database/tracks.cpp" line="164" />
            <source>Cannot download tracks: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/tracks.cpp" line="177" />
            <source>Cannot read tracks: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/tracks.cpp" line="182" />
            <source>Cannot read tracks: expected a list of tracks.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../database/tracks.cpp" line="252" />
            <source>Tracks not updated: the navigation database changed during the update.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Waypoint</name>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="121" />
            <source>Initial climb</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="123" />
            <source>Climb</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="125" />
            <source>Cruise</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="127" />
            <source>Descent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="129" />
            <source>Approach</source>
            <translation type="unfinished">Approche</translation>
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="139" />
            <source>Top of climb (TOC)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="141" />
            <source>Top of descent (TOD)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../flightplan/waypoint.cpp" line="143" />
            <source>Apogee (TOC/TOD)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>XpConnect</name>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="119" />
            <source>Connecting to X-Plane...</source>
            <translation>Connexion à X-Plane...</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="137" />
            <source>Cannot connected to X-Plane!... check settings</source>
            <translation>Connexion à X-Plane impossible !... vérifiez les réglages</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="139" />
            <source>Disconnected from X-Plane</source>
            <translation>Déconnecté de X-Plane</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="169" />
            <source>Airplane</source>
            <translation>Avion</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="170" />
            <source>Simulator beacon</source>
            <translation>Balise du simulateur</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="172" />
            <source>Heading</source>
            <translation>Cap</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="173" />
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="175" />
            <source>Altitude</source>
            <translation>Altitude</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="176" />
            <source>IAS</source>
            <translation>IAS</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="181" />
            <source>Vertical speed</source>
            <translation>Vitesse verticale</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="182" />
            <source>Fuel on board</source>
            <translation>Carburant à bord</translation>
        </message>
        <message>
            <location filename="../../presentation/xpconnect.cpp" line="269" />
            <source>Connected to X-Plane</source>
            <translation>Connecté à X-Plane</translation>
        </message>
    </context>
    <context>
        <name>InfoManager</name>
        <message>
            <location filename="../../presentation/infomanager.cpp" line="220" />
            <location filename="../../presentation/infomanager.cpp" line="239" />
            <location filename="../../presentation/infomanager.cpp" line="245" />
            <source>No METAR available for %1.</source>
            <translation>Aucun METAR disponible pour %1.</translation>
        </message>
        <message>
            <location filename="../../presentation/infomanager.cpp" line="241" />
            <source>Cannot fetch METAR for %1: %2</source>
            <translation>Impossible d'obtenir le METAR de %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>XpLoader</name>
        <message>
            <location filename="../../database/xploadernavdata.cpp" line="73" />
            <source>Loading fix points:</source>
            <translation>Chargement des points fixes :</translation>
        </message>
        <message>
            <location filename="../../database/xploadernavdata.cpp" line="103" />
            <source>Loading nav points:</source>
            <translation>Chargement des balises :</translation>
        </message>
        <message>
            <location filename="../../database/xploadernavdata.cpp" line="146" />
            <source>Loading segments:</source>
            <translation>Chargement des segments :</translation>
        </message>
        <message>
            <location filename="../../database/xploadernavdata.cpp" line="185" />
            <source>Loading user fix points:</source>
            <translation>Chargement des points utilisateur :</translation>
        </message>
        <message>
            <location filename="../../database/xploaderapt.cpp" line="277" />
            <source>Loading airports:</source>
            <translation>Chargement des aéroports :</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="163" />
            <source>Loading tracks...</source>
            <translation>Chargement des routes océaniques...</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="167" />
            <source>WARNING: incoherent data cycles among FIX/NAV/AWY files!</source>
            <translation>ATTENTION : cycles de données incohérents entre les fichiers FIX/NAV/AWY !</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="173" />
            <source>ERROR: FAACIFP cannot be loaded as of now!
Please uncheck custom data.</source>
            <translation>ERREUR : FAACIFP ne peut pas encore être chargé !
Décochez les données personnalisées.</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="175" />
            <source>ERROR: no valid X-Plane installation 
at given path!</source>
            <translation>ERREUR : aucune installation X-Plane valide 
au chemin indiqué !</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="180" />
            <source>Compressing database...</source>
            <translation>Compression de la base de données...</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="182" />
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <location filename="../../database/xploader.cpp" line="184" />
            <source>ERROR: cannot write databasefile</source>
            <translation>ERREUR : impossible d'écrire le fichier de base de données</translation>
        </message>
    </context>
</TS>
