<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="10"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="40"/>
        <source>Version %1 %2</source>
        <translation>Version %1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="45"/>
        <source>This program is for flight simulation only, never for real-world navigation.</source>
        <translation>Ce programme est destiné uniquement à la simulation de vol, jamais à la navigation réelle.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="50"/>
        <source>This software uses the following tools:
- Qt framework under the LGPL license
- FontAwesome icons under CC BY 4.0 license
- Maps: OpenStreetMap, Stadiamaps, CartoDB, ESRI</source>
        <translation>Ce logiciel utilise les outils suivants&#xa0;:
- le framework Qt sous licence LGPL
- les icônes FontAwesome sous licence CC BY 4.0
- les cartes&#xa0;: OpenStreetMap, Stadiamaps, CartoDB, ESRI</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="59"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Cycle AIRAC différent</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="23"/>
        <source>The Navquill database has AIRAC cycle %1, but your X-Plane installation uses cycle %2.

Open the database dialog to update the database.</source>
        <translation>La base de données de Navquill est au cycle AIRAC %1, mais votre installation X-Plane utilise le cycle %2.

Ouvrez la fenêtre de la base de données pour la mettre à jour.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="31"/>
        <source>Open database...</source>
        <translation>Ouvrir la base de données...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="39"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>AirplaneContextMenu</name>
    <message>
        <location filename="../../qml/menu/AirplaneContextMenu.qml" line="7"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../../qml/menu/AirplaneContextMenu.qml" line="15"/>
        <source>Moving map</source>
        <translation>Carte défilante</translation>
    </message>
</context>
<context>
    <name>AirplaneDialog</name>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="34"/>
        <source>Manage airplanes</source>
        <translation>Gérer les avions</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="350"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="358"/>
        <source>Airplane files (*.apxml)</source>
        <translation>Fichiers avion (*.apxml)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="358"/>
        <source>All (*)</source>
        <translation>Tous (*)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="365"/>
        <source>Error during import/export</source>
        <translation>Erreur lors de l&apos;import/export</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="408"/>
        <source>Airplane list</source>
        <translation>Liste des avions</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="449"/>
        <source>Create a new empty airplane</source>
        <translation>Créer un nouvel avion vierge</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="455"/>
        <source>Remove the selected airplane</source>
        <translation>Supprimer l&apos;avion sélectionné</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="462"/>
        <source>Import an airplane from file</source>
        <translation>Importer un avion depuis un fichier</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="468"/>
        <source>Export the selected airplane to file</source>
        <translation>Exporter l&apos;avion sélectionné vers un fichier</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="487"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="512"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="490"/>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="493"/>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="496"/>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="518"/>
        <source>ICAO</source>
        <translation>OACI</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="524"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="529"/>
        <source>Manufacturer</source>
        <translation>Constructeur</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="537"/>
        <source>Max passengers</source>
        <translation>Passagers max.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="548"/>
        <source>Maximum number of passengers in the airplane</source>
        <translation>Nombre maximal de passagers à bord</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="553"/>
        <source>Max cargo</source>
        <translation>Fret max.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="562"/>
        <source>Available cargo payload when the airplane contains all the passengers</source>
        <translation>Charge de fret disponible avec tous les passagers à bord</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="567"/>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="571"/>
        <source>Empty</source>
        <translation>À vide</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="580"/>
        <source>Empty operational weight (OEW)</source>
        <translation>Masse de base en exploitation (OEW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="583"/>
        <source>Max. zero-fuel</source>
        <translation>Max. sans carburant</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="592"/>
        <source>Maximum weight without fuel (MZFW)</source>
        <translation>Masse maximale sans carburant (MZFW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="595"/>
        <source>Max. takeoff</source>
        <translation>Max. au décollage</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="604"/>
        <source>Maximum takeoff weight (MTOW)</source>
        <translation>Masse maximale au décollage (MTOW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="607"/>
        <source>Max. landing</source>
        <translation>Max. à l&apos;atterrissage</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="616"/>
        <source>Maximum landing weight (MLW)</source>
        <translation>Masse maximale à l&apos;atterrissage (MLW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="621"/>
        <source>Takeoff</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="625"/>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="634"/>
        <source>Takeoff safety speed (kts)</source>
        <translation>Vitesse de sécurité au décollage (kts)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="637"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="667"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="646"/>
        <source>Minimum runway length for takeoff (meters)</source>
        <translation>Longueur de piste minimale au décollage (mètres)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="651"/>
        <source>Landing</source>
        <translation>Atterrissage</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="655"/>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="664"/>
        <source>Indicated airspeed at the runway threshold (kts)</source>
        <translation>Vitesse indiquée au seuil de piste (kts)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="676"/>
        <source>Minimum runway length for landing (meters)</source>
        <translation>Longueur de piste minimale à l&apos;atterrissage (mètres)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="685"/>
        <source>Cruise</source>
        <translation>Croisière</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="689"/>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="698"/>
        <source>Maximum allowed cruise level</source>
        <translation>Niveau de croisière maximal autorisé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="702"/>
        <source>Maximum TAS</source>
        <translation>TAS maximale</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="711"/>
        <source>Maximal true air-speed at ceiling level</source>
        <translation>Vitesse vraie maximale au plafond</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="722"/>
        <source>Initial climb</source>
        <translation>Montée initiale</translation>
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
        <translation>Vitesse indiquée (IAS) en montée initiale</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="738"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="768"/>
        <source>ROC</source>
        <translation>Vz</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="747"/>
        <source>Rate for initial climb</source>
        <translation>Vitesse verticale en montée initiale</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="752"/>
        <source>Climb</source>
        <translation>Montée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="765"/>
        <source>Indicated air-speed for climb</source>
        <translation>Vitesse indiquée en montée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="777"/>
        <source>Rate of climb</source>
        <translation>Vitesse verticale en montée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="784"/>
        <source>Descent</source>
        <translation>Descente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="797"/>
        <source>Indicated air-speed for descent</source>
        <translation>Vitesse indiquée en descente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="800"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="830"/>
        <source>ROD</source>
        <translation>Vz</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="809"/>
        <source>Rate of descent</source>
        <translation>Vitesse verticale en descente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="814"/>
        <source>Approach</source>
        <translation>Approche</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="827"/>
        <source>Indicated air-speed for approach</source>
        <translation>Vitesse indiquée en approche</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="839"/>
        <source>Rate of descent for approach</source>
        <translation>Vitesse verticale de descente en approche</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="851"/>
        <source>Operational fuel</source>
        <translation>Carburant d&apos;exploitation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="855"/>
        <source>Taxi</source>
        <translation>Roulage</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="864"/>
        <source>Burned fuel during taxi</source>
        <translation>Carburant consommé au roulage</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="867"/>
        <source>Climb flow</source>
        <translation>Débit en montée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="876"/>
        <source>Burned fuel per hour during climb</source>
        <translation>Consommation horaire en montée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="879"/>
        <source>Cruise flow</source>
        <translation>Débit en croisière</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="888"/>
        <source>Burned fuel per hour during cruise</source>
        <translation>Consommation horaire en croisière</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="891"/>
        <source>Descent flow</source>
        <translation>Débit en descente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="900"/>
        <source>Burned fuel per hour during descent</source>
        <translation>Consommation horaire en descente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="905"/>
        <source>Additional fuel</source>
        <translation>Carburant supplémentaire</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="909"/>
        <source>Alternate flow</source>
        <translation>Débit vers dégagement</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="918"/>
        <source>Burned fuel per hour to reach alternate airport from the missed approach point</source>
        <translation>Consommation horaire pour rejoindre l&apos;aérodrome de dégagement depuis le point d&apos;approche interrompue</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="921"/>
        <source>Contingency</source>
        <translation>Réserve de route</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="930"/>
        <source>Contigency fuel additional enroute fuel consumption caused by wind or routing changes.</source>
        <translation>Réserve de route&#xa0;: surconsommation en route due au vent ou aux changements d&apos;itinéraire.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="933"/>
        <source>Extra reserve</source>
        <translation>Carburant additionnel</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="942"/>
        <source>Fuel added at the discretion of the Captain or the dispatcher</source>
        <translation>Carburant ajouté à la discrétion du commandant de bord ou du régulateur</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="945"/>
        <source>Final reserve</source>
        <translation>Réserve finale</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="954"/>
        <source>Final reserve fuel is the minimum fuel required to fly for 30 minutes</source>
        <translation>La réserve finale est le carburant minimal nécessaire pour voler 30 minutes</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="959"/>
        <source>Tank</source>
        <translation>Réservoirs</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="963"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="979"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="993"/>
        <source>Fuel capacity</source>
        <translation>Capacité carburant</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1002"/>
        <source>Total capacity of the airplane tanks</source>
        <translation>Capacité totale des réservoirs de l&apos;avion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1011"/>
        <source>Registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1017"/>
        <source>Airplane registration</source>
        <translation>Immatriculation de l&apos;avion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1027"/>
        <source>Equipments</source>
        <translation>Équipements</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1033"/>
        <source>Airplane equipment</source>
        <translation>Équipements de l&apos;avion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1041"/>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1051"/>
        <source>More information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1055"/>
        <source>Aircraft registration</source>
        <translation>Immatriculation des aéronefs</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1062"/>
        <source>Equipment codes</source>
        <translation>Codes d&apos;équipement</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1079"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AirplaneHelper</name>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="14"/>
        <source>Airplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="34"/>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="47"/>
        <source>Load factor %1%</source>
        <translation>Remplissage %1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="60"/>
        <source>Load factor (percentage) utilizing available passenger or cargo capacity</source>
        <translation>Coefficient de remplissage (pourcentage) de la capacité disponible en passagers ou en fret</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="68"/>
        <source>Cruise</source>
        <translation>Croisière</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="85"/>
        <source>Cruise flight level</source>
        <translation>Niveau de vol de croisière</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="90"/>
        <source>TAS</source>
        <translation>TAS</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="105"/>
        <source>Cruise True Air Speed</source>
        <translation>Vitesse vraie de croisière</translation>
    </message>
</context>
<context>
    <name>AirplaneListModel</name>
    <message>
        <location filename="../../airplane/airplanelistmodel.cpp" line="439"/>
        <source>No airplane selected to be exported!</source>
        <translation>Aucun avion sélectionné à exporter&#xa0;!</translation>
    </message>
</context>
<context>
    <name>AirplanesMenu</name>
    <message>
        <location filename="../../qml/menu/AirplanesMenu.qml" line="7"/>
        <source>Airplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <location filename="../../qml/menu/AirplanesMenu.qml" line="31"/>
        <source>Manage airplanes...</source>
        <translation>Gérer les avions...</translation>
    </message>
</context>
<context>
    <name>Airport</name>
    <message>
        <location filename="../../items/airport.cpp" line="94"/>
        <source>Airport %1</source>
        <translation>Aéroport %1</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="97"/>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="98"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="99"/>
        <source>Elevation</source>
        <translation>Altitude</translation>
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
        <translation>Chargement du METAR...</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="128"/>
        <source>Runway</source>
        <translation>Piste</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="136"/>
        <source>Air Traffic Control (ATC)</source>
        <translation>Contrôle aérien (ATC)</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="138"/>
        <source>No ATCs for %1</source>
        <translation>Aucune fréquence ATC pour %1</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="145"/>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="156"/>
        <source>SID/STAR procedures</source>
        <translation>Procédures SID/STAR</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="158"/>
        <source>No procedures for %1</source>
        <translation>Aucune procédure pour %1</translation>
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
        <translation>Délivrance des clairances</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="20"/>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="22"/>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="24"/>
        <source>Approach</source>
        <translation>Approche</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="26"/>
        <source>Departure</source>
        <translation>Départ</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="28"/>
        <source>Unkown ATC type</source>
        <translation>Type d&apos;ATC inconnu</translation>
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
        <translation>Connecter au simulateur</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../../database/databasefile.cpp" line="114"/>
        <source>Uncompressing database...</source>
        <translation>Décompression de la base de données...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="160"/>
        <source>Loading points...</source>
        <translation>Chargement des points...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="166"/>
        <source>Loading procedures...</source>
        <translation>Chargement des procédures...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="171"/>
        <source>Loading segments...</source>
        <translation>Chargement des segments...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="176"/>
        <source>Loading runways...</source>
        <translation>Chargement des pistes...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="184"/>
        <source>Loading aiport boundaries...</source>
        <translation>Chargement des limites d&apos;aéroport...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="189"/>
        <source>Loading taxiways...</source>
        <translation>Chargement des voies de circulation...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="199"/>
        <source>Loading ground paintings...</source>
        <translation>Chargement des marquages au sol...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="204"/>
        <source>Loading taxi names...</source>
        <translation>Chargement des noms de voies de circulation...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="209"/>
        <source>Loading startup points...</source>
        <translation>Chargement des postes de stationnement...</translation>
    </message>
</context>
<context>
    <name>DatabaseDialog</name>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="20"/>
        <source>Navigation database</source>
        <translation>Base de données de navigation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="49"/>
        <source>Database file deleted</source>
        <translation>Fichier de base de données supprimé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="112"/>
        <source>Please choose path to X-Plane installation</source>
        <translation>Choisissez le dossier d&apos;installation de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="125"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="132"/>
        <source>%1 needs a navigation database to display the map and plan flights. Choose the source for the database between:</source>
        <translation>%1 a besoin d&apos;une base de navigation pour la carte et la préparation des vols. Choisissez sa source&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="133"/>
        <source>&lt;b&gt;Server:&lt;/b&gt; download the default AIRAC included with %1.</source>
        <translation>&lt;b&gt;Serveur&#xa0;:&lt;/b&gt; télécharger l&apos;AIRAC par défaut fourni avec %1.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="134"/>
        <source>&lt;b&gt;X-Plane:&lt;/b&gt; import the navigation data installed in your X-Plane folder.</source>
        <translation>&lt;b&gt;X-Plane&#xa0;:&lt;/b&gt; importer les données de navigation installées dans votre dossier X-Plane.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="135"/>
        <source>To use the latest AIRAC cycle, get it from </source>
        <translation>Pour utiliser le dernier cycle AIRAC, procurez-le auprès de </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="136"/>
        <source> or another provider.</source>
        <translation> ou d&apos;un autre fournisseur.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="142"/>
        <source>Database source</source>
        <translation>Source de la base de données</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="150"/>
        <source>Download the default database from our server</source>
        <translation>Télécharger la base de données par défaut depuis notre serveur</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="158"/>
        <source>Import the database from your X-Plane installation</source>
        <translation>Importer la base de données depuis votre installation X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="168"/>
        <source>X-Plane path</source>
        <translation>Dossier X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="173"/>
        <source>Path of X-Plane installation base directory</source>
        <translation>Dossier racine de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="189"/>
        <source>Autodetect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="194"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="205"/>
        <source>Use custom data (from Driftcell, Navigraph...)</source>
        <translation>Utiliser des données personnalisées (Driftcell, Navigraph...)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="218"/>
        <source>Load user FIX (user_fix.dat)</source>
        <translation>Charger les FIX utilisateur (user_fix.dat)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="228"/>
        <source>Current database</source>
        <translation>Base de données actuelle</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="235"/>
        <source>AIRAC cycle</source>
        <translation>Cycle AIRAC</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="248"/>
        <source>(the AIRAC cycle %1 is available, get it from </source>
        <translation>(le cycle AIRAC %1 est disponible, procurez-le auprès de </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="256"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="261"/>
        <source>(including APT, NDB, VOR, DME, FIX,...)</source>
        <translation>(dont APT, NDB, VOR, DME, FIX...)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="265"/>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="270"/>
        <source>(routes consist of a series of segments)</source>
        <translation>(les routes sont formées d&apos;une suite de segments)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="277"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="283"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="290"/>
        <source>Import from X-Plane</source>
        <translation>Importer depuis X-Plane</translation>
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
        <translation>Débogage</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="23"/>
        <source>Navmap export to PNG</source>
        <translation>Exporter la carte en PNG</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="27"/>
        <source>Navmap export to JPG</source>
        <translation>Exporter la carte en JPG</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="32"/>
        <source>Load EGKK-CHT-MCT-EGPK for moving test</source>
        <translation>Charger EGKK-CHT-MCT-EGPK pour le test de déplacement</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="36"/>
        <source>Load URELO/OKIPA for route finding test</source>
        <translation>Charger URELO/OKIPA pour le test de recherche de route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="40"/>
        <source>Load TEPRI/GELTA for route finding test</source>
        <translation>Charger TEPRI/GELTA pour le test de recherche de route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="44"/>
        <source>Load DETOB/BIBAG for route finding test</source>
        <translation>Charger DETOB/BIBAG pour le test de recherche de route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="48"/>
        <source>Load TOU/MTG for route finding test</source>
        <translation>Charger TOU/MTG pour le test de recherche de route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="52"/>
        <source>Load MTG/TRA for route finding test</source>
        <translation>Charger MTG/TRA pour le test de recherche de route</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="126"/>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenue dans %1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="164"/>
        <source>Cannot export image to %1</source>
        <translation>Impossible d&apos;exporter l&apos;image vers %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="208"/>
        <source>Exported %1</source>
        <translation>Export&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="388"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="395"/>
        <source>Create new flight plan</source>
        <translation>Créer un nouveau plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="400"/>
        <source>Open existing flight plan</source>
        <translation>Ouvrir un plan de vol existant</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="405"/>
        <source>Save flight plan</source>
        <translation>Enregistrer le plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="410"/>
        <source>Flight informations</source>
        <translation>Informations du vol</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="415"/>
        <source>Open the route generator</source>
        <translation>Ouvrir le générateur de route</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="423"/>
        <source>Quick export to X-Plane

Default format: &quot;%1&quot;
Export directory: &quot;%2&quot;
These settings can be modified in the preferences.</source>
        <translation>Export rapide vers X-Plane

Format par défaut&#xa0;: «&#xa0;%1&#xa0;»
Dossier d&apos;export&#xa0;: «&#xa0;%2&#xa0;»
Ces réglages peuvent être modifiés dans les préférences.</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="439"/>
        <source>Disconnect from simulator</source>
        <translation>Déconnecter du simulateur</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="439"/>
        <source>Connect to simulator</source>
        <translation>Connecter au simulateur</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="457"/>
        <source>Hide airports on the map</source>
        <translation>Masquer les aéroports sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="457"/>
        <source>Show airports on the map</source>
        <translation>Afficher les aéroports sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="466"/>
        <source>Hide airports ground</source>
        <translation>Masquer les aires de mouvement</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="466"/>
        <source>Show airports ground</source>
        <translation>Afficher les aires de mouvement</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="482"/>
        <source>Hide NDB on the map</source>
        <translation>Masquer les NDB sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="482"/>
        <source>Show NDB on the map</source>
        <translation>Afficher les NDB sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="491"/>
        <source>Hide VOR and DME on the map</source>
        <translation>Masquer les VOR et DME sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="491"/>
        <source>Show VOR and DME on the map</source>
        <translation>Afficher les VOR et DME sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="503"/>
        <source>Hide FIX on the map</source>
        <translation>Masquer les FIX sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="503"/>
        <source>Show FIX on the map</source>
        <translation>Afficher les FIX sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="512"/>
        <source>Hide HIGH (Jet) segments on the map</source>
        <translation>Masquer les segments HIGH (Jet) sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="512"/>
        <source>Show HIGH (Jet) segments on the map</source>
        <translation>Afficher les segments HIGH (Jet) sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="521"/>
        <source>Hide LOW (Victor) segments on the map</source>
        <translation>Masquer les segments LOW (Victor) sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="521"/>
        <source>Show LOW (Victor) segments on the map</source>
        <translation>Afficher les segments LOW (Victor) sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="530"/>
        <source>Hide tracks on the map</source>
        <translation>Masquer les routes océaniques sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="530"/>
        <source>Show tracks on the map</source>
        <translation>Afficher les routes océaniques sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="544"/>
        <source>Change map theme</source>
        <translation>Changer le thème de la carte</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="553"/>
        <source>Hide cloud map</source>
        <translation>Masquer la carte des nuages</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="553"/>
        <source>Show cloud map</source>
        <translation>Afficher la carte des nuages</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="560"/>
        <source>Hide precipitation map</source>
        <translation>Masquer la carte des précipitations</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="560"/>
        <source>Show precipitation map</source>
        <translation>Afficher la carte des précipitations</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="567"/>
        <source>Hide wind map</source>
        <translation>Masquer la carte des vents</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="567"/>
        <source>Show wind map</source>
        <translation>Afficher la carte des vents</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="577"/>
        <source>Hide flight plan table</source>
        <translation>Masquer le tableau du plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="577"/>
        <source>Show flight plan table </source>
        <translation>Afficher le tableau du plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="584"/>
        <source>Hide side panel</source>
        <translation>Masquer le panneau latéral</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="584"/>
        <source>Show side panel</source>
        <translation>Afficher le panneau latéral</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="764"/>
        <source>Navmap image JPEG (*.jpg)</source>
        <translation>Image de la carte JPEG (*.jpg)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="764"/>
        <source>Navmap image PNG (*.png)</source>
        <translation>Image de la carte PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="766"/>
        <source>Adobe PDF (*.pdf)</source>
        <translation>Adobe PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="766"/>
        <source>All (*.*)</source>
        <translation>Tous (*.*)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="784"/>
        <source>Error during export</source>
        <translation>Erreur lors de l&apos;export</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="798"/>
        <source>Reset all settings?</source>
        <translation>Réinitialiser tous les réglages&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../../flightplan/document.cpp" line="84"/>
        <source>Cannot save file</source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="105"/>
        <location filename="../../flightplan/document.cpp" line="110"/>
        <location filename="../../flightplan/document.cpp" line="128"/>
        <location filename="../../flightplan/document.cpp" line="136"/>
        <source>Cannot open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="132"/>
        <location filename="../../flightplan/document.cpp" line="134"/>
        <source>Wrong file format</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="132"/>
        <source>This file is not recognized as a flightplan FMS file.</source>
        <translation>Ce fichier n&apos;est pas reconnu comme un plan de vol FMS.</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="134"/>
        <source>This file is not at FMS version 3 or FMS1100.</source>
        <translation>Ce fichier n&apos;est pas au format FMS version 3 ou FMS1100.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="6"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="33"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="40"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="47"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="55"/>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="61"/>
        <source>Select navigation database...</source>
        <translation>Choisir la base de données de navigation...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="66"/>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="216"/>
        <location filename="../../flightplan/exporter.cpp" line="266"/>
        <location filename="../../flightplan/exportershare.cpp" line="167"/>
        <source>The flight plan is empty</source>
        <translation>Le plan de vol est vide</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="224"/>
        <location filename="../../flightplan/exporter.cpp" line="272"/>
        <location filename="../../flightplan/exporter.cpp" line="295"/>
        <source>The export folder is not set or not an absolute path</source>
        <translation>Le dossier d&apos;export n&apos;est pas défini ou n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="230"/>
        <location filename="../../flightplan/exporter.cpp" line="255"/>
        <location filename="../../flightplan/exportershare.cpp" line="186"/>
        <source>The export template could not be rendered (%1)</source>
        <translation>Le modèle d&apos;export n&apos;a pas pu être généré (%1)</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="297"/>
        <source>The map picture could not be taken</source>
        <translation>L&apos;image de la carte n&apos;a pas pu être capturée</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="127"/>
        <source>The IVAO page could not be prepared</source>
        <translation>La page IVAO n&apos;a pas pu être préparée</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="140"/>
        <source>The VATSIM page could not be prepared</source>
        <translation>La page VATSIM n&apos;a pas pu être préparée</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="162"/>
        <source>The share service must be reached over https</source>
        <translation>Le service de partage doit être joint en https</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="201"/>
        <source>The share page could not be prepared</source>
        <translation>La page de partage n&apos;a pas pu être préparée</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="252"/>
        <source>to link failed for some reason...</source>
        <translation>échec du partage du lien pour une raison inconnue...</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../../qml/component/FileChooser.qml" line="11"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="20"/>
        <location filename="../../qml/app/FileManager.qml" line="21"/>
        <source>FMS files (*.fms)</source>
        <translation>Fichiers FMS (*.fms)</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="21"/>
        <location filename="../../qml/app/FileManager.qml" line="189"/>
        <source>Flightplan files (*.fpxml)</source>
        <translation>Fichiers plan de vol (*.fpxml)</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="153"/>
        <location filename="../../qml/app/FileManager.qml" line="162"/>
        <source>The flight plan has been modified</source>
        <translation>Le plan de vol a été modifié</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="154"/>
        <source>Do you want to save changes before creating a new flight plan?</source>
        <translation>Voulez-vous enregistrer les modifications avant de créer un nouveau plan de vol&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="163"/>
        <source>Do you want to save changes before opening another flight plan?</source>
        <translation>Voulez-vous enregistrer les modifications avant d&apos;ouvrir un autre plan de vol&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="171"/>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="172"/>
        <source>The flight plan contains unsaved modifications. Do you want to save before quit?</source>
        <translation>Le plan de vol contient des modifications non enregistrées. Voulez-vous l&apos;enregistrer avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="189"/>
        <source>All (*)</source>
        <translation>Tous (*)</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="6"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="22"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="27"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="32"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="37"/>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="43"/>
        <source>Import FMS file...</source>
        <translation>Importer un fichier FMS...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="48"/>
        <source>Edit flight informations...</source>
        <translation>Modifier les informations du vol...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="54"/>
        <source>Page setup...</source>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="58"/>
        <source>Preview...</source>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="64"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="70"/>
        <source>Export flight plan to PDF...</source>
        <translation>Exporter le plan de vol en PDF...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="78"/>
        <source>Export flight plan to file</source>
        <translation>Exporter le plan de vol vers un fichier</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="82"/>
        <source>Export to...</source>
        <translation>Exporter vers...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="93"/>
        <source>Direct export to %1</source>
        <translation>Export direct vers %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="101"/>
        <source>Export flight plan to network</source>
        <translation>Exporter le plan de vol vers un réseau</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="105"/>
        <source>Export flight plan to IVAO</source>
        <translation>Exporter le plan de vol vers IVAO</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="109"/>
        <source>Export flight plan to VATSIM</source>
        <translation>Exporter le plan de vol vers VATSIM</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="114"/>
        <source>Copy flight plan to clipboard</source>
        <translation>Copier le plan de vol dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="118"/>
        <source>Full route</source>
        <translation>Route complète</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="123"/>
        <source>Enroute only</source>
        <translation>Partie en route seule</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="128"/>
        <source>ICAO route</source>
        <translation>Route OACI</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="133"/>
        <source>All waypoints</source>
        <translation>Tous les waypoints</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="138"/>
        <source>Briefing (OFP)</source>
        <translation>Briefing (OFP)</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="143"/>
        <source>Share link</source>
        <translation>Partager un lien</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="149"/>
        <source>Export navigation map to image...</source>
        <translation>Exporter la carte de navigation en image...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="154"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>FlightInfoDialog</name>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="14"/>
        <source>Flight informations</source>
        <translation>Informations du vol</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="82"/>
        <source>Flight info</source>
        <translation>Vol</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="89"/>
        <source>Pilot name</source>
        <translation>Nom du pilote</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="99"/>
        <source>Company</source>
        <translation>Compagnie</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="109"/>
        <source>Flight number</source>
        <translation>Numéro de vol</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="118"/>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="132"/>
        <source>Alternate airport</source>
        <translation>Aérodrome de dégagement</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="147"/>
        <source>Departure (UTC)</source>
        <translation>Départ (UTC)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="152"/>
        <source>YYYY-MM-DD hh:mm</source>
        <translation>AAAA-MM-JJ hh:mm</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="163"/>
        <source>Airplane details</source>
        <translation>Détails de l&apos;avion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="173"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FlightplanPanel</name>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="133"/>
        <source>From %1 to %2 (%3)</source>
        <translation>De %1 à %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="152"/>
        <source>Planned fuel %1</source>
        <translation>Carburant prévu %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="158"/>
        <source>Taxi burn</source>
        <translation>Roulage</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="161"/>
        <source>Burned fuel during taxi</source>
        <translation>Carburant consommé au roulage</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="163"/>
        <source>Enroute burn</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="166"/>
        <source>Burned fuel during flight</source>
        <translation>Carburant consommé pendant le vol</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="168"/>
        <source>Total reserve</source>
        <translation>Réserves totales</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="171"/>
        <source>Includes alternate fuel, contingency reserve, extra reserve and final reserve</source>
        <translation>Comprend le carburant de dégagement, la réserve de route, le carburant additionnel et la réserve finale</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="173"/>
        <source>Block fuel</source>
        <translation>Carburant bloc</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="178"/>
        <source>Total fuel to load in the tanks</source>
        <translation>Carburant total à embarquer dans les réservoirs</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="180"/>
        <source>Maxium fuel tank capacity %1</source>
        <translation>Capacité maximale des réservoirs %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="185"/>
        <source>%1 load sheet</source>
        <translation>Devis de masse %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="191"/>
        <source>Total payload</source>
        <translation>Charge marchande totale</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="194"/>
        <source>Commercial payload including passengers, luggages and cargo</source>
        <translation>Charge marchande, passagers, bagages et fret compris</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="196"/>
        <source>Zero fuel weight</source>
        <translation>Masse sans carburant</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="200"/>
        <source>Airplane operational weight prior to fuel tanking</source>
        <translation>Masse de l&apos;avion en exploitation avant l&apos;avitaillement</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="202"/>
        <source>Maximum zero-fuel weight is %1</source>
        <translation>La masse maximale sans carburant est de %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="204"/>
        <source>Takeoff weight</source>
        <translation>Masse au décollage</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="208"/>
        <source>Estimated takeoff weight</source>
        <translation>Masse estimée au décollage</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="210"/>
        <source>Maximum takeoff weight is %1</source>
        <translation>La masse maximale au décollage est de %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="212"/>
        <source>Landing weight</source>
        <translation>Masse à l&apos;atterrissage</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="216"/>
        <source>Estimated landing weight</source>
        <translation>Masse estimée à l&apos;atterrissage</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="218"/>
        <source>Maximum landing weight is %1</source>
        <translation>La masse maximale à l&apos;atterrissage est de %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="275"/>
        <source>The flight plan is empty, add waypoints from %1%2 database%3 or start the %4%5 generator%6 or...</source>
        <translation>Le plan de vol est vide&#xa0;: ajoutez des waypoints depuis la %1%2 base de données%3, lancez le %4%5 générateur%6 ou...</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="296"/>
        <source>Get inspired</source>
        <translation>Laissez-vous inspirer</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="325"/>
        <source>Open the route generator</source>
        <translation>Ouvrir le générateur de route</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="333"/>
        <source>Airspeeds and altitudes are automatically computed on waypoint change</source>
        <translation>Les vitesses et altitudes sont recalculées à chaque modification des waypoints</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="334"/>
        <source>Compute air speeds and altitudes for all waypoints</source>
        <translation>Calculer les vitesses et altitudes de tous les waypoints</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="345"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="353"/>
        <source>%1 waypoint(s)</source>
        <translation>%1 waypoint(s)</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="362"/>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="373"/>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="388"/>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="389"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="390"/>
        <source>Fuel</source>
        <translation>Carburant</translation>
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
        <translation>Préférer les routes HIGH (Jet)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="21"/>
        <source>Use only LOW (Victor) routes</source>
        <translation>Routes LOW (Victor) seules</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="22"/>
        <source>No route preference between HIGH and LOW</source>
        <translation>Sans préférence HIGH/LOW</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="22"/>
        <source>Ignore airways during routing</source>
        <translation>Ignorer les voies aériennes</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="24"/>
        <source>Route generator</source>
        <translation>Générateur de route</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="52"/>
        <source>Routing in progress...</source>
        <translation>Calcul de la route en cours...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="168"/>
        <source>(in %1 s)</source>
        <translation>(en %1 s)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="210"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="217"/>
        <source>Departure</source>
        <translation>Départ</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="232"/>
        <source>SID output</source>
        <translation>Sortie SID</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="244"/>
        <source>Arrival</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="259"/>
        <source>STAR input</source>
        <translation>Entrée STAR</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="274"/>
        <source>Hit the Enter key to validate airport</source>
        <translation>Appuyez sur Entrée pour valider l&apos;aéroport</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="283"/>
        <source>Airplane details</source>
        <translation>Détails de l&apos;avion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="290"/>
        <source>Routing options</source>
        <translation>Options de route</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="302"/>
        <source>Airway navigation</source>
        <translation>Voies aériennes</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="320"/>
        <source>Radio navigation</source>
        <translation>Radionavigation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="327"/>
        <source>Routing status</source>
        <translation>État du calcul</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="333"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="343"/>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="354"/>
        <source>Close when finished</source>
        <translation>Fermer à la fin</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="364"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="384"/>
        <source>Fit map to generated route</source>
        <translation>Ajuster la carte à la route générée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="401"/>
        <source>Interrupt</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="401"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="406"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="406"/>
        <source>Re-generate</source>
        <translation>Régénérer</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="6"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="13"/>
        <source>Manual...</source>
        <translation>Manuel...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="17"/>
        <source>FAQ...</source>
        <translation>FAQ...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="21"/>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="27"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
</context>
<context>
    <name>InfoManager</name>
    <message>
        <location filename="../../presentation/infomanager.cpp" line="220"/>
        <location filename="../../presentation/infomanager.cpp" line="239"/>
        <location filename="../../presentation/infomanager.cpp" line="245"/>
        <source>No METAR available for %1.</source>
        <translation>Aucun METAR disponible pour %1.</translation>
    </message>
    <message>
        <location filename="../../presentation/infomanager.cpp" line="241"/>
        <source>Cannot fetch METAR for %1: %2</source>
        <translation>Impossible d&apos;obtenir le METAR de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>InformationPanel</name>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="10"/>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="109"/>
        <source>Show previous item</source>
        <translation>Afficher l&apos;élément précédent</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="114"/>
        <source>Navigate history</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="122"/>
        <source>Show next item</source>
        <translation>Afficher l&apos;élément suivant</translation>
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
        <translation>Europe</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="12"/>
        <source>Paris Charles De Gaulle - Nice Côte d&apos;Azur</source>
        <translation>Paris-Charles-de-Gaulle - Nice-Côte d&apos;Azur</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="13"/>
        <source>Paris Charles De Gaulle - Wien Schwechat</source>
        <translation>Paris-Charles-de-Gaulle - Vienne-Schwechat</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="14"/>
        <source>Zurich Kloten - Innsbruck Kranebitten</source>
        <translation>Zurich-Kloten - Innsbruck-Kranebitten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="15"/>
        <source>Amsterdam Schiphol - Oslo Gardermoen</source>
        <translation>Amsterdam-Schiphol - Oslo-Gardermoen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="16"/>
        <source>Hamburg Fuhlsbüttel - Muenchen Franz Joseph</source>
        <translation>Hambourg-Fuhlsbüttel - Munich-Franz-Josef-Strauss</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="17"/>
        <source>Muenchen Franz Joseph - London Heathrow</source>
        <translation>Munich-Franz-Josef-Strauss - Londres-Heathrow</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="18"/>
        <source>Torino Caselle - Lyon Saint Exupery</source>
        <translation>Turin-Caselle - Lyon-Saint-Exupéry</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="19"/>
        <source>Roma Leonardo Da Vinci - Barcelona El Prat</source>
        <translation>Rome-Fiumicino - Barcelone-El Prat</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="20"/>
        <source>London Gatwick - Glasgow Prestwick</source>
        <translation>Londres-Gatwick - Glasgow-Prestwick</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="21"/>
        <source>Oslo Gardermoen - Tromso Langnes</source>
        <translation>Oslo-Gardermoen - Tromsø-Langnes</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="22"/>
        <source>Istanbul Ataturk - Frankfurt am Main</source>
        <translation>Istanbul-Atatürk - Francfort-sur-le-Main</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="23"/>
        <source>Barcelona El Prat - Madrid Barajas</source>
        <translation>Barcelone-El Prat - Madrid-Barajas</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="24"/>
        <source>London Heathrow - Athens Eleftherios Venizelos</source>
        <translation>Londres-Heathrow - Athènes-Elefthérios-Venizélos</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="25"/>
        <source>Geneva Cointrin - Bern Belp</source>
        <translation>Genève-Cointrin - Berne-Belp</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="26"/>
        <source>Innsbruck Kranebitten - Bolzano Dolomiti</source>
        <translation>Innsbruck-Kranebitten - Bolzano-Dolomites</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="27"/>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="28"/>
        <source>San Francisco - New York John F. Kenedy</source>
        <translation>San Francisco - New York-John F. Kennedy</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="29"/>
        <source>Los Angeles - Seattle Tacoma</source>
        <translation>Los Angeles - Seattle-Tacoma</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="30"/>
        <source>Las Vegas McCarran - Chicao O&apos;Hare</source>
        <translation>Las Vegas-McCarran - Chicago-O&apos;Hare</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="31"/>
        <source>Dallas Fort Worth - Miami</source>
        <translation>Dallas-Fort Worth - Miami</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="32"/>
        <source>Miami - Boston Logan</source>
        <translation>Miami - Boston-Logan</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="33"/>
        <source>Seattle Tacoma Intl - Salt Lake City Intl</source>
        <translation>Seattle-Tacoma Intl - Salt Lake City Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="34"/>
        <source>Toronto Pearson Intl - Vancouver Intl</source>
        <translation>Toronto-Pearson Intl - Vancouver Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="35"/>
        <source>Seattle Boeing Field - Portland Intl</source>
        <translation>Seattle-Boeing Field - Portland Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="36"/>
        <source>Las Vegas North - Grand Canyon National Park</source>
        <translation>Las Vegas North - Grand Canyon National Park</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="37"/>
        <source>South America</source>
        <translation>Amérique du Sud</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="38"/>
        <source>Mexico Licenciado Benito Juarez Intl - Bogota El Dorado Intl</source>
        <translation>Mexico-Benito Juárez Intl - Bogota-El Dorado Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="39"/>
        <source>Rio de Janeiro Galeao Intl - Santiago Arturo Benitez Intl</source>
        <translation>Rio de Janeiro-Galeão Intl - Santiago-Arturo Merino Benítez Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="40"/>
        <source>Sao Paulo Guarulhos Intl - Buenos Aires Ezeiza Intl</source>
        <translation>São Paulo-Guarulhos Intl - Buenos Aires-Ezeiza Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="41"/>
        <source>Lima Jorge Chavez Intl - Cusco Alejandro Velasco Astete</source>
        <translation>Lima-Jorge Chávez Intl - Cuzco-Alejandro Velasco Astete</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="42"/>
        <source>Rio de Janeiro Santos Dumont - Angra dos Reis</source>
        <translation>Rio de Janeiro-Santos Dumont - Angra dos Reis</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="43"/>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="44"/>
        <source>Singapore Changi - Tokyo Narita</source>
        <translation>Singapour-Changi - Tokyo-Narita</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="45"/>
        <source>Hong Kong - Mumbai Chhatrapati</source>
        <translation>Hong Kong - Bombay-Chhatrapati Shivaji</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="46"/>
        <source>Taipei Taoyuan Intl - Tokyo Haneda Intl</source>
        <translation>Taipei-Taoyuan Intl - Tokyo-Haneda Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="47"/>
        <source>Dubai Intl - Singapore Changi</source>
        <translation>Dubaï Intl - Singapour-Changi</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="48"/>
        <source>Tokyo Haneda Intl - Sapporo New Chitose Intl</source>
        <translation>Tokyo-Haneda Intl - Sapporo-New Chitose Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="49"/>
        <source>Kathmandu Tribhuvan Intl - Lukla Tenzing-Hillary</source>
        <translation>Katmandou-Tribhuvan Intl - Lukla-Tenzing-Hillary</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="50"/>
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="51"/>
        <source>Cape Town Intl - Dubai Intl</source>
        <translation>Le Cap Intl - Dubaï Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="52"/>
        <source>Casablanca Mohammed V Intl - Carthage</source>
        <translation>Casablanca-Mohammed V Intl - Tunis-Carthage</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="53"/>
        <source>Dakar Leopold Sedar Senghor Intl - Rabat Sale Intl</source>
        <translation>Dakar-Léopold Sédar Senghor Intl - Rabat-Salé Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="54"/>
        <source>Johannesburg O. R. Tambo Intl - Nairobi Jomo Kenyatta Intl</source>
        <translation>Johannesburg-O. R. Tambo Intl - Nairobi-Jomo Kenyatta Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="55"/>
        <source>Addis Ababa Bole Intl - Dire Dawa Intl</source>
        <translation>Addis-Abeba-Bole Intl - Dire Dawa Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="56"/>
        <source>Cape Town Intl - George</source>
        <translation>Le Cap Intl - George</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="57"/>
        <source>Oceanic</source>
        <translation>Océanique</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="58"/>
        <source>Paris Charles De Gaulle - New York John F. Kenedy</source>
        <translation>Paris-Charles-de-Gaulle - New York-John F. Kennedy</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="59"/>
        <source>Los Angeles - Tokyo Haneda</source>
        <translation>Los Angeles - Tokyo-Haneda</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="60"/>
        <source>Los Angeles - Honolulu Daniel K Inouye</source>
        <translation>Los Angeles - Honolulu-Daniel K. Inouye</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="61"/>
        <source>San Francisco - Honolulu Daniel K Inouye</source>
        <translation>San Francisco - Honolulu-Daniel K. Inouye</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="62"/>
        <source>Keflavik - Boston Logan</source>
        <translation>Keflavík - Boston-Logan</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="63"/>
        <source>Sydney Kingsford Smith - Auckland Intl</source>
        <translation>Sydney-Kingsford Smith - Auckland Intl</translation>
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
        <translation>Christchurch Intl - McMurdo-Phoenix Airfield</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="100"/>
        <source>Add random airport</source>
        <translation>Ajouter un aéroport au hasard</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="104"/>
        <source>Add two random airports</source>
        <translation>Ajouter deux aéroports au hasard</translation>
    </message>
</context>
<context>
    <name>MapMenu</name>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="8"/>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="26"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="31"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="36"/>
        <source>Fit zoom to flight plan</source>
        <translation>Ajuster le zoom au plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="43"/>
        <source>Airports</source>
        <translation>Aéroports</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="50"/>
        <source>Airport ground</source>
        <translation>Aires de mouvement</translation>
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
        <translation>Segments HIGH</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="96"/>
        <source>Segment low</source>
        <translation>Segments LOW</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="103"/>
        <source>Tracks</source>
        <translation>Routes océaniques</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="113"/>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="137"/>
        <source>Moving map</source>
        <translation>Carte défilante</translation>
    </message>
</context>
<context>
    <name>Metar</name>
    <message>
        <location filename="../../presentation/metar.cpp" line="52"/>
        <source>Few clouds</source>
        <translation>Quelques nuages</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="54"/>
        <source>Scattered clouds</source>
        <translation>Nuages épars</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="56"/>
        <source>Broken cloud cover</source>
        <translation>Couverture nuageuse fragmentée</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="58"/>
        <source>Overcast</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="59"/>
        <source>Vertical visibility</source>
        <translation>Visibilité verticale</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="66"/>
        <source>drizzle</source>
        <translation>bruine</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="67"/>
        <source>rain</source>
        <translation>pluie</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="68"/>
        <source>snow</source>
        <translation>neige</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="69"/>
        <source>snow grains</source>
        <translation>neige en grains</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="70"/>
        <source>ice crystals</source>
        <translation>cristaux de glace</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="71"/>
        <source>ice pellets</source>
        <translation>granules de glace</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="72"/>
        <source>hail</source>
        <translation>grêle</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="73"/>
        <source>small hail or snow pellets</source>
        <translation>grésil</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="74"/>
        <source>unknown precipitation</source>
        <translation>précipitations inconnues</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="75"/>
        <source>mist</source>
        <translation>brume</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="76"/>
        <source>fog</source>
        <translation>brouillard</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="77"/>
        <source>smoke</source>
        <translation>fumée</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="78"/>
        <source>volcanic ash</source>
        <translation>cendres volcaniques</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="79"/>
        <source>widespread dust</source>
        <translation>poussière généralisée</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="80"/>
        <source>sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="81"/>
        <source>haze</source>
        <translation>brume sèche</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="82"/>
        <source>spray</source>
        <translation>embruns</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="83"/>
        <source>dust or sand whirls</source>
        <translation>tourbillons de poussière ou de sable</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="84"/>
        <source>squalls</source>
        <translation>grains</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="85"/>
        <source>funnel cloud</source>
        <translation>nuage en entonnoir</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="86"/>
        <source>sandstorm</source>
        <translation>tempête de sable</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="87"/>
        <source>duststorm</source>
        <translation>tempête de poussière</translation>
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
        <translation>Calme</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="151"/>
        <source>Variable direction at %1 %2</source>
        <translation>Direction variable à %1 %2</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="153"/>
        <source>From %1° true at %2 %3</source>
        <translation>Du %1° vrai à %2 %3</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="155"/>
        <source>, gusting to %1 %2</source>
        <translation>, rafales à %1 %2</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="168"/>
        <source>Varying from %1° to %2° true</source>
        <translation>Variable du %1° au %2° vrai</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="176"/>
        <location filename="../../presentation/metar.cpp" line="194"/>
        <source>10 km or more</source>
        <translation>10 km ou plus</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="177"/>
        <source>No significant weather</source>
        <translation>Pas de phénomène significatif</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="179"/>
        <source>No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus</source>
        <translation>Pas de nuages sous 5000 ft ou sous l&apos;altitude minimale de secteur la plus élevée&#xa0;; ni cumulonimbus ni cumulus bourgeonnant</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="196"/>
        <source>Less than 50 m</source>
        <translation>Moins de 50 m</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="198"/>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="204"/>
        <source>%1 %2 statute miles</source>
        <translation>%1 %2 milles terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="221"/>
        <source>Less than %1 statute miles</source>
        <translation>Moins de %1 milles terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="223"/>
        <source>More than %1 statute miles</source>
        <translation>Plus de %1 milles terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="225"/>
        <source>%1 statute miles</source>
        <translation>%1 milles terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="238"/>
        <source>%1, height unavailable</source>
        <translation>%1, hauteur non disponible</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="240"/>
        <source>%1 below 100 ft above ground</source>
        <translation>%1 sous 100 ft sol</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="242"/>
        <source>%1 at %2 ft above ground</source>
        <translation>%1 à %2 ft sol</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="245"/>
        <source> (cumulonimbus)</source>
        <translation> (cumulonimbus)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="247"/>
        <source> (towering cumulus)</source>
        <translation> (cumulus bourgeonnant)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="255"/>
        <source>Clear sky</source>
        <translation>Ciel clair</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="257"/>
        <source>No clouds detected below 12000 ft</source>
        <translation>Aucun nuage détecté sous 12000 ft</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="259"/>
        <source>No clouds detected</source>
        <translation>Aucun nuage détecté</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="261"/>
        <source>No significant clouds</source>
        <translation>Pas de nuages significatifs</translation>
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
        <translation>Observation</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="333"/>
        <source>Day %1 of the month, %2:%3 UTC</source>
        <translation>Jour %1 du mois, %2:%3 UTC</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="335"/>
        <source>Report</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="335"/>
        <source>Automated observation</source>
        <translation>Observation automatique</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="336"/>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="337"/>
        <source>Wind direction</source>
        <translation>Direction du vent</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="338"/>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="339"/>
        <source>Weather</source>
        <translation>Temps présent</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="340"/>
        <source>Clouds</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="341"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="342"/>
        <source>Dew point</source>
        <translation>Point de rosée</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="343"/>
        <source>Altimeter (QNH)</source>
        <translation>Altimètre (QNH)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="350"/>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="360"/>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="379"/>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="383"/>
        <source>light %1</source>
        <translation>%1 faible</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="385"/>
        <source>heavy %1</source>
        <translation>%1 forte</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="391"/>
        <source>thunderstorm with %1</source>
        <translation>orage avec %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="394"/>
        <source>thunderstorm</source>
        <translation>orage</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="396"/>
        <source>showers</source>
        <translation>averses</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="396"/>
        <source>showers of %1</source>
        <translation>averses de %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="398"/>
        <source>freezing %1</source>
        <translation>%1 verglaçante</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="400"/>
        <source>shallow %1</source>
        <translation>%1 mince</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="402"/>
        <source>partial %1</source>
        <translation>%1 partielle</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="404"/>
        <source>patches of %1</source>
        <translation>bancs de %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="406"/>
        <source>low drifting %1</source>
        <translation>chasse-%1 basse</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="408"/>
        <source>blowing %1</source>
        <translation>chasse-%1 élevée</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="414"/>
        <source>%1 in the vicinity</source>
        <translation>%1 au voisinage</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="416"/>
        <source>tornado or waterspout</source>
        <translation>tornade ou trombe marine</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="378"/>
        <source>Custom point</source>
        <translation>Point personnalisé</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="383"/>
        <source>Create COORD point</source>
        <translation>Créer un point COORD</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="534"/>
        <source>Map zoom in</source>
        <translation>Zoom avant sur la carte</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="541"/>
        <source>Map zoom out</source>
        <translation>Zoom arrière sur la carte</translation>
    </message>
</context>
<context>
    <name>NetLoader</name>
    <message>
        <location filename="../../database/netloader.cpp" line="64"/>
        <location filename="../../database/netloader.cpp" line="113"/>
        <location filename="../../database/netloader.cpp" line="133"/>
        <source>ERROR: cannot write databasefile</source>
        <translation>ERREUR&#xa0;: impossible d&apos;écrire le fichier de base de données</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="81"/>
        <source>Downloading database:</source>
        <translation>Téléchargement de la base de données&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="83"/>
        <source>Downloading database: %1 MB</source>
        <translation>Téléchargement de la base de données&#xa0;: %1 Mo</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="119"/>
        <source>ERROR: cannot download database</source>
        <translation>ERREUR&#xa0;: impossible de télécharger la base de données</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="124"/>
        <source>Writing database file...</source>
        <translation>Écriture du fichier de base de données...</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="128"/>
        <location filename="../../database/netloader.cpp" line="146"/>
        <source>ERROR: cannot load database file!</source>
        <translation>ERREUR&#xa0;: impossible de charger le fichier de base de données&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="139"/>
        <source>Loading database...</source>
        <translation>Chargement de la base de données...</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="146"/>
        <source>Database successfully downloaded!</source>
        <translation>Base de données téléchargée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <location filename="../../flightplan/planfile.cpp" line="201"/>
        <source>This flight plan has %1 waypoints, more than the %2 a plan may have.</source>
        <translation>Ce plan de vol compte %1 waypoints, plus que les %2 qu&apos;un plan peut contenir.</translation>
    </message>
    <message>
        <location filename="../../flightplan/planfile.cpp" line="296"/>
        <source>Invalid position %1, %2 of point %3 at line %4!</source>
        <translation>Position %1, %2 invalide du point %3 à la ligne %4&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Point</name>
    <message>
        <location filename="../../items/point.cpp" line="32"/>
        <source>Region %1</source>
        <translation>Région %1</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="34"/>
        <source>enroute</source>
        <translation>en route</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="34"/>
        <source>attached to %1</source>
        <translation>rattaché à %1</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="261"/>
        <source>ARC Center Fix Waypoint</source>
        <translation>Point centre d&apos;arc</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="262"/>
        <source>Combined Named Intersection and RNAV</source>
        <translation>Intersection nommée et point RNAV combinés</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="263"/>
        <source>Unnamed Charted Intersection</source>
        <translation>Intersection publiée sans nom</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="264"/>
        <source>Middle Marker as Waypoint</source>
        <translation>Radioborne intermédiaire comme point</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="265"/>
        <source>NDB Navaid as Waypoint</source>
        <translation>NDB comme point</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="266"/>
        <source>Outer Marker as Waypoint</source>
        <translation>Radioborne extérieure comme point</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="267"/>
        <source>Named Intersection</source>
        <translation>Intersection nommée</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="268"/>
        <source>RNAV Waypoint</source>
        <translation>Point RNAV</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="271"/>
        <source>Final Approach Fix</source>
        <translation>Repère d&apos;approche finale</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="272"/>
        <source>Initial and Final Approach Fix</source>
        <translation>Repère d&apos;approche initiale et finale</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="273"/>
        <source>Final Approach Course Fix</source>
        <translation>Repère d&apos;axe d&apos;approche finale</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="274"/>
        <source>Intermediate Approach Fix</source>
        <translation>Repère d&apos;approche intermédiaire</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="275"/>
        <source>Off-Route Intersection</source>
        <translation>Intersection hors route</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="276"/>
        <source>Initial Approach Fix</source>
        <translation>Repère d&apos;approche initiale</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="277"/>
        <source>Final Approach Course Fix at Initial Approach Fix</source>
        <translation>Repère d&apos;axe d&apos;approche finale au repère d&apos;approche initiale</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="278"/>
        <source>Final Approach Course Fix at Intermediate Approach Fix</source>
        <translation>Repère d&apos;axe d&apos;approche finale au repère d&apos;approche intermédiaire</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="279"/>
        <source>Missed Approach Fix</source>
        <translation>Repère d&apos;approche interrompue</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="280"/>
        <source>Initial Approach Fix and Missed Approach Fix</source>
        <translation>Repère d&apos;approche initiale et d&apos;approche interrompue</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="281"/>
        <source>Oceanic Entry/Exit Waypoint</source>
        <translation>Point d&apos;entrée/sortie océanique</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="282"/>
        <source>Unnamed Stepdown Fix</source>
        <translation>Repère de descente par paliers sans nom</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="283"/>
        <source>Named Stepdown Fix</source>
        <translation>Repère de descente par paliers nommé</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="284"/>
        <source>FIR/UIR or Controlled Airspace Intersection</source>
        <translation>Intersection de limite FIR/UIR ou d&apos;espace contrôlé</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="285"/>
        <source>Latitude/Longitude Intersection Full Degree of Latitude</source>
        <translation>Point latitude/longitude, degré entier de latitude</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="286"/>
        <source>Latitude/Longitude Intersection Half Degree of Latitude</source>
        <translation>Point latitude/longitude, demi-degré de latitude</translation>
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
        <translation>Approche</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="292"/>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="327"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="330"/>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="331"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="332"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="334"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="336"/>
        <source>FIX type</source>
        <translation>Type de FIX</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="337"/>
        <source>Terminal</source>
        <translation>Aérodrome</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="337"/>
        <source>enroute (no terminal)</source>
        <translation>en route (sans aérodrome)</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="339"/>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="340"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="358"/>
        <source>Attached %1 procedure</source>
        <translation>Procédure %1 associée</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="375"/>
        <source>to %1 %2 (%3 %4)</source>
        <translation>vers %1 %2 (%3 %4)</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="376"/>
        <source>from %1 %2 (%3 %4)</source>
        <translation>depuis %1 %2 (%3 %4)</translation>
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
        <translation>Informations %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="27"/>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="32"/>
        <source>Fit to zoom</source>
        <translation>Ajuster le zoom</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="42"/>
        <source>METAR</source>
        <translation>METAR</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="47"/>
        <source>Runways</source>
        <translation>Pistes</translation>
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
        <translation>Plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="67"/>
        <source>Add %1 to route</source>
        <translation>Ajouter %1 à la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="73"/>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="79"/>
        <source>Start with %1</source>
        <translation>Partir de %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="85"/>
        <source>End with %1</source>
        <translation>Arriver à %1</translation>
    </message>
</context>
<context>
    <name>PointPanel</name>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="12"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="53"/>
        <source>Search (min 2 chars)...</source>
        <translation>Rechercher (2 caractères min.)...</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="64"/>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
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
        <translation>points filtrés</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="31"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="160"/>
        <source>Please choose path to export flight plans</source>
        <translation>Choisissez le dossier d&apos;export des plans de vol</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="177"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="180"/>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="321"/>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="183"/>
        <source>X-Plane</source>
        <translation>X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="186"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="201"/>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="207"/>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="219"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="232"/>
        <source>Default transition altitude</source>
        <translation>Altitude de transition par défaut</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="251"/>
        <source>User interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="257"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="263"/>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="273"/>
        <source>Restart the application to apply the language change.</source>
        <translation>Redémarrez l&apos;application pour appliquer le changement de langue.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="277"/>
        <source>Dark mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="283"/>
        <source>Automatic (depends on map theme)</source>
        <translation>Automatique (selon le thème de la carte)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="283"/>
        <source>Always disabled</source>
        <translation>Toujours désactivé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="284"/>
        <source>Always enabled</source>
        <translation>Toujours activé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="292"/>
        <source>Personal details</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="297"/>
        <source>These details are used in some file export formats.</source>
        <translation>Ces informations sont utilisées par certains formats d&apos;export.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="304"/>
        <source>Pilot name (PIC)</source>
        <translation>Commandant de bord (PIC)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="311"/>
        <source>Company name</source>
        <translation>Compagnie</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="327"/>
        <source>Airport detail</source>
        <translation>Détail des aéroports</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="334"/>
        <source>Full detail</source>
        <translation>Complet</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="334"/>
        <source>Limited detail</source>
        <translation>Limité</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="338"/>
        <source>(restart required)</source>
        <translation>(redémarrage nécessaire)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="345"/>
        <source>In &apos;Limited Detail&apos; mode the application does not 
load ground paintings, taxiways signs, nor startup 
locations, in order to reduce startup time.</source>
        <translation>En mode «&#xa0;Limité&#xa0;», l&apos;application ne charge ni les marquages 
au sol, ni les panneaux des voies de circulation, ni les postes 
de stationnement, afin de réduire le temps de démarrage.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="352"/>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="372"/>
        <source>Navigation database</source>
        <translation>Base de données de navigation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="377"/>
        <source>To select the navigation database, please go to the dedicated
&apos;Select navigation database&apos; dialog from the &apos;Edit&apos; menu, or open
it with the button bellow.</source>
        <translation>Pour choisir la base de données de navigation, utilisez la fenêtre
«&#xa0;Choisir la base de données de navigation&#xa0;» du menu «&#xa0;Édition&#xa0;»,
ou ouvrez-la avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="381"/>
        <source>Select navigation database</source>
        <translation>Choisir la base de données de navigation</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="390"/>
        <source>Flight plan export</source>
        <translation>Export du plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="397"/>
        <source>Add direct (DCT/DRCT) to exported route</source>
        <translation>Ajouter les directs (DCT/DRCT) à la route exportée</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="402"/>
        <source>Default export format</source>
        <translation>Format d&apos;export par défaut</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="415"/>
        <source>Export to FMS directory (in &lt;tt&gt;&amp;lt;X-Plane&amp;gt;/Output/FMS plans&lt;/tt&gt;)</source>
        <translation>Exporter dans le dossier FMS (&lt;tt&gt;&amp;lt;X-Plane&amp;gt;/Output/FMS plans&lt;/tt&gt;)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="422"/>
        <source>Export to custom directory</source>
        <translation>Exporter dans un dossier personnalisé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="433"/>
        <source>Directory to export flight plans</source>
        <translation>Dossier d&apos;export des plans de vol</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="439"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="447"/>
        <source>Plane tracking</source>
        <translation>Suivi de l&apos;avion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="453"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="459"/>
        <source>Host name or IP</source>
        <translation>Nom d&apos;hôte ou IP</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="463"/>
        <source>Leave empty if X-Plane is running
on this machine.</source>
        <translation>Laisser vide si X-Plane tourne
sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="466"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="472"/>
        <source>Port to connect</source>
        <translation>Port de connexion</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="476"/>
        <source>Leave empty if you are running
X-Plane 11 or 12.</source>
        <translation>Laisser vide si vous utilisez
X-Plane 11 ou 12.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="484"/>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="492"/>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="497"/>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="504"/>
        <source>Analysis</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="511"/>
        <source>Share anonymous information about usage</source>
        <translation>Partager des informations d&apos;utilisation anonymes</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="520"/>
        <source>Help to us to improve %1 by sending anonymous
information about your usage of the aplication.</source>
        <translation>Aidez-nous à améliorer %1 en envoyant des informations
anonymes sur votre utilisation de l&apos;application.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="526"/>
        <source>Reset preferences</source>
        <translation>Réinitialiser les préférences</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="531"/>
        <source>Restore preferences to factory defaults, all user settings will
be lost. These operations cannot be reverted!</source>
        <translation>Rétablir les préférences d&apos;origine&#xa0;: tous les réglages de l&apos;utilisateur
seront perdus. Ces opérations sont irréversibles&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="536"/>
        <source>Reset airplanes</source>
        <translation>Réinitialiser les avions</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="541"/>
        <source>Reset all preferences and quit</source>
        <translation>Tout réinitialiser et quitter</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="555"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <location filename="../../flightplan/printmanager.cpp" line="230"/>
        <source>The PDF briefing could not be written</source>
        <translation>Le briefing PDF n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>Procedure</name>
    <message>
        <location filename="../../items/procedure.cpp" line="104"/>
        <source>Unknown procedure type</source>
        <translation>Type de procédure inconnu</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="604"/>
        <source>Missed approach:</source>
        <translation>Approche interrompue&#xa0;:</translation>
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
        <translation>Aérodrome</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="620"/>
        <source>Records</source>
        <translation>Tronçons</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="623"/>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="626"/>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="634"/>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="645"/>
        <source>Missed approach</source>
        <translation>Approche interrompue</translation>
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
        <translation>Aucune procédure</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="21"/>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="21"/>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="28"/>
        <source>Insert transition...</source>
        <translation>Insérer une transition...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="50"/>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="56"/>
        <source>Change procedure</source>
        <translation>Changer de procédure</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <location filename="../../utility/wholefile.cpp" line="16"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="45"/>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Ce fichier n&apos;est pas un document XML, il ne peut pas être ouvert&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="54"/>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Ce fichier a été créé avec %1, il ne peut pas être ouvert&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="58"/>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Ce fichier a été créé avec la version incompatible %1, il ne peut pas être ouvert&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="71"/>
        <source>End of document was expected at line %1</source>
        <translation>La fin du document était attendue à la ligne %1</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="82"/>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Erreur&#xa0;: élément de début &lt;%1&gt; attendu à la ligne %2&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="91"/>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Erreur&#xa0;: élément de fin &lt;/%1&gt; attendu à la ligne %2&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="106"/>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Nombre d&apos;entrées %1 invalide pour l&apos;élément &lt;%2&gt; à la ligne %3&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="138"/>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Erreur à la ligne %2&#xa0;: texte attendu, %1 trouvé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="148"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="160"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="175"/>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Erreur à la ligne %2&#xa0;: entier attendu, %1 trouvé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../items/region.cpp" line="32"/>
        <source>Unknown region</source>
        <translation>Région inconnue</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <location filename="../../items/record.cpp" line="301"/>
        <source>Unknown record type</source>
        <translation>Type de tronçon inconnu</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="362"/>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="364"/>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="366"/>
        <source>either</source>
        <translation>indifférent</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="382"/>
        <source>Initial fix %1</source>
        <translation>Repère initial %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="384"/>
        <source>Track to fix %1</source>
        <translation>Route vers le repère %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="386"/>
        <source>Course %1 to fix %2</source>
        <translation>Route %1 vers le repère %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="388"/>
        <source>Direct to fix %1</source>
        <translation>Direct vers le repère %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="390"/>
        <source>Fix %1 course %2 to an altitude</source>
        <translation>Du repère %1, route %2 jusqu&apos;à une altitude</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="392"/>
        <source>Track %1 from fix %2 from to distance %3</source>
        <translation>Route %1 depuis le repère %2 sur une distance de %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="394"/>
        <source>Track %1 from fix %2 to DME %3 distance %4</source>
        <translation>Route %1 depuis le repère %2 jusqu&apos;à la distance DME %3 de %4</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="397"/>
        <source>From fix %1 heading %2 to a manual termination</source>
        <translation>Du repère %1, cap %2 jusqu&apos;à interruption manuelle</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="399"/>
        <source>Course %1 to an altitude</source>
        <translation>Route %1 jusqu&apos;à une altitude</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="401"/>
        <source>Course %1 to DME %2 distance %3</source>
        <translation>Route %1 jusqu&apos;à la distance DME %2 de %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="403"/>
        <source>Course %1 to an intercept</source>
        <translation>Route %1 jusqu&apos;à interception</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="405"/>
        <source>Course %1 to VOR %2 radial %3 termination</source>
        <translation>Route %1 jusqu&apos;au radial %3 du VOR %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="407"/>
        <source>Constant radius %1 arc center %2 to fix %3</source>
        <translation>Arc de rayon constant %1 centré sur %2 jusqu&apos;au repère %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="409"/>
        <source>Arc radius center %1 to fix %2</source>
        <translation>Arc DME centré sur %1 jusqu&apos;au repère %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="411"/>
        <source>Heading %1 to an altitude termination</source>
        <translation>Cap %1 jusqu&apos;à une altitude</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="413"/>
        <source>Heading %1 to DME %2 distance %3 termination</source>
        <translation>Cap %1 jusqu&apos;à la distance DME %2 de %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="415"/>
        <source>Heading %1 to an intercept</source>
        <translation>Cap %1 jusqu&apos;à interception</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="417"/>
        <source>Heading %1 to a manual termination</source>
        <translation>Cap %1 jusqu&apos;à interruption manuelle</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="419"/>
        <source>Heading %1 to VOR %2 radial %3 termination</source>
        <translation>Cap %1 jusqu&apos;au radial %3 du VOR %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="421"/>
        <source>045/180 procedure from %1 heading %2 turn %3 %4 (%5 each)</source>
        <translation>Virage conventionnel 045/180 depuis %1, cap %2, virage %3 au %4 (%5 chacun)</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="424"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), altitude termination</source>
        <translation>Hippodrome route %1, demi-tour %2 au %3 (%4 chacun), jusqu&apos;à une altitude</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="427"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), single circuit terminating at fix %5</source>
        <translation>Hippodrome route %1, demi-tour %2 au %3 (%4 chacun), un seul circuit jusqu&apos;au repère %5</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="430"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), manual termination</source>
        <translation>Hippodrome route %1, demi-tour %2 au %3 (%4 chacun), jusqu&apos;à interruption manuelle</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="433"/>
        <source>Unknown record termination</source>
        <translation>Terminaison de tronçon inconnue</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="443"/>
        <source>at or above %1</source>
        <translation>à %1 ou au-dessus</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="445"/>
        <source>at or below %1</source>
        <translation>à %1 ou au-dessous</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="447"/>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="449"/>
        <source>at or above %1 to at or below %2</source>
        <translation>entre %1 ou au-dessus et %2 ou au-dessous</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="452"/>
        <source>at or above %2</source>
        <translation>à %2 ou au-dessus</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="454"/>
        <source>at %1, glide slope FAF altitude at %2</source>
        <translation>à %1, altitude du FAF sur l&apos;alignement de descente à %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="456"/>
        <source>at or above %1, glide slope FAF altitude at %2</source>
        <translation>à %1 ou au-dessus, altitude du FAF sur l&apos;alignement de descente à %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="458"/>
        <source>at %1, glide slope FACF altitude at %2</source>
        <translation>à %1, altitude du FACF sur l&apos;alignement de descente à %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="460"/>
        <source>at or above %1, glide slope FACF altitude at %2</source>
        <translation>à %1 ou au-dessus, altitude du FACF sur l&apos;alignement de descente à %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="462"/>
        <source>at or above %1 for stepdown fix in final approach</source>
        <translation>à %1 ou au-dessus pour le repère de palier en approche finale</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="464"/>
        <source>Unknown record altitude description</source>
        <translation>Contrainte d&apos;altitude inconnue</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="470"/>
        <source>limited to %1kts</source>
        <translation>limité à %1kts</translation>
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
        <translation>à survoler</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="488"/>
        <source>stepdown</source>
        <translation>palier de descente</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="490"/>
        <source>holding</source>
        <translation>attente</translation>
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
        <translation>Générateur</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="17"/>
        <source>Compute IAS/alt</source>
        <translation>Calculer IAS/alt.</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="28"/>
        <source>Clear route</source>
        <translation>Effacer la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="34"/>
        <source>Reverse route</source>
        <translation>Inverser la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="41"/>
        <source>Fit to zoom</source>
        <translation>Ajuster le zoom</translation>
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
        <translation>Générateur</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="38"/>
        <source>Add point to the route</source>
        <translation>Ajouter le point à la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="44"/>
        <source>Start with point</source>
        <translation>Partir du point</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="49"/>
        <source>End with point</source>
        <translation>Arriver au point</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="54"/>
        <source>Remove point from route</source>
        <translation>Retirer le point de la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="60"/>
        <source>Add or remove point</source>
        <translation>Ajouter ou retirer le point</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="67"/>
        <source>Compute altitudes and speeds</source>
        <translation>Calculer altitudes et vitesses</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="73"/>
        <source>Autocompute on waypoint change</source>
        <translation>Recalculer à chaque modification</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="79"/>
        <source>Information for point</source>
        <translation>Informations sur le point</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="85"/>
        <source>Information for waypoint</source>
        <translation>Informations sur le waypoint</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="91"/>
        <source>Edit the current waypoint</source>
        <translation>Modifier le waypoint courant</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="98"/>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="103"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="110"/>
        <source>Update oceanic tracks...</source>
        <translation>Mettre à jour les routes océaniques...</translation>
    </message>
</context>
<context>
    <name>Router</name>
    <message>
        <location filename="../../flightplan/router.cpp" line="22"/>
        <source>Navigation database changed. Please generate the route again.</source>
        <translation>La base de navigation a changé. Veuillez générer la route à nouveau.</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="141"/>
        <location filename="../../flightplan/router.cpp" line="152"/>
        <source>Routing interrupted</source>
        <translation>Calcul de route interrompu</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="145"/>
        <source>Routing done!</source>
        <translation>Calcul de route terminé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="149"/>
        <source>Need two valid, different points for departure and arrival</source>
        <translation>Il faut deux points valides et différents pour le départ et l&apos;arrivée</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="155"/>
        <source>No path found between departure and arrival</source>
        <translation>Aucun chemin trouvé entre le départ et l&apos;arrivée</translation>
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
        <translation>Rattachée à %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="276"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="287"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="288"/>
        <source>Surface</source>
        <translation>Revêtement</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="289"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="290"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="292"/>
        <source>Available thresholds</source>
        <translation>Seuils disponibles</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="295"/>
        <source>heading %1</source>
        <translation>cap %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="299"/>
        <location filename="../../items/runway.cpp" line="314"/>
        <source>Instrument Landing System</source>
        <translation>Système d&apos;atterrissage aux instruments</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="326"/>
        <source>Procedures for %1</source>
        <translation>Procédures pour %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="335"/>
        <source>No %1</source>
        <translation>Aucune %1</translation>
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
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="17"/>
        <source>Fit to zoom</source>
        <translation>Ajuster le zoom</translation>
    </message>
</context>
<context>
    <name>Segment</name>
    <message>
        <location filename="../../items/segment.cpp" line="141"/>
        <source>LOW (Victor) enroute</source>
        <translation>Réseau inférieur LOW (Victor)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="143"/>
        <source>HIGH (Jet) enroute</source>
        <translation>Réseau supérieur HIGH (Jet)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="145"/>
        <source>TRACK route</source>
        <translation>Route océanique (TRACK)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="147"/>
        <source>Procedure route</source>
        <translation>Route de procédure</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="149"/>
        <source>DRCT direct route</source>
        <translation>Route directe DRCT</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="159"/>
        <location filename="../../items/segment.cpp" line="186"/>
        <source>no restriction</source>
        <translation>sans restriction</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="161"/>
        <source>backward</source>
        <translation>sens inverse</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="163"/>
        <source>forward</source>
        <translation>sens direct</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="221"/>
        <source>Route %1</source>
        <translation>Voie aérienne %1</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="222"/>
        <source>Segment from %1 to %2</source>
        <translation>Segment de %1 à %2</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="224"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="225"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="227"/>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="229"/>
        <source>Flight level</source>
        <translation>Niveaux de vol</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="230"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="233"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="237"/>
        <source>End</source>
        <translation>Fin</translation>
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
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="20"/>
        <source>Fit to zoom</source>
        <translation>Ajuster le zoom</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="26"/>
        <source>First point %1</source>
        <translation>Premier point %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="29"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="50"/>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="34"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="55"/>
        <source>Add to the route</source>
        <translation>Ajouter à la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="40"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="61"/>
        <source>Remove from route</source>
        <translation>Retirer de la route</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="47"/>
        <source>Second point %1</source>
        <translation>Second point %1</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdate</name>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="27"/>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="155"/>
        <source>Checking for software updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="164"/>
        <source>New version %1 available (you are running version %2).</source>
        <translation>Nouvelle version %1 disponible (vous utilisez la version %2).</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="177"/>
        <source>You are already runnning the latest version %1.</source>
        <translation>Vous utilisez déjà la dernière version %1.</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="181"/>
        <source>Cannot check for new version, error code %1</source>
        <translation>Impossible de rechercher une nouvelle version, code d&apos;erreur %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="188"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="197"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="197"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>AIRAC %1 périmé</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="32"/>
        <source>→ get cycle %2 from </source>
        <translation>→ procurez-vous le cycle %2 auprès de </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="89"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="96"/>
        <source>Loading ...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../../items/startup.cpp" line="70"/>
        <source>Unknown startup type</source>
        <translation>Type de poste inconnu</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="77"/>
        <source>Unknown airplanes</source>
        <translation>Avions inconnus</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="114"/>
        <source>Startup location %1</source>
        <translation>Poste de stationnement %1</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="116"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="117"/>
        <source>Airplanes</source>
        <translation>Avions</translation>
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
        <translation>Voie de circulation</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="42"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="43"/>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="44"/>
        <source>Wingspan</source>
        <translation>Envergure</translation>
    </message>
</context>
<context>
    <name>Tracks</name>
    <message>
        <location filename="../../database/tracks.cpp" line="164"/>
        <source>Cannot download tracks: %1</source>
        <translation>Impossible de télécharger les routes océaniques&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="177"/>
        <source>Cannot read tracks: %1</source>
        <translation>Impossible de lire les routes océaniques&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="182"/>
        <source>Cannot read tracks: expected a list of tracks.</source>
        <translation>Impossible de lire les routes océaniques&#xa0;: une liste de routes était attendue.</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="252"/>
        <source>Tracks not updated: the navigation database changed during the update.</source>
        <translation>Routes océaniques non mises à jour&#xa0;: la base de navigation a changé pendant la mise à jour.</translation>
    </message>
</context>
<context>
    <name>TracksUpdateDialog</name>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="9"/>
        <source>Oceanic tracks</source>
        <translation>Routes océaniques</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="17"/>
        <source>Updating tracks...</source>
        <translation>Mise à jour des routes océaniques...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="25"/>
        <source>Updated tracks:</source>
        <translation>Routes mises à jour&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="45"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Insérer la transition</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="19"/>
        <source>Hide %1</source>
        <translation>Masquer %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="24"/>
        <source>Show only %1</source>
        <translation>Afficher seulement %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="30"/>
        <source>Procedure %1</source>
        <translation>Procédure %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="33"/>
        <source>Show all transitions</source>
        <translation>Afficher toutes les transitions</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="38"/>
        <source>Fit to zoom</source>
        <translation>Ajuster le zoom</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="6"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="9"/>
        <source>Flight plan</source>
        <translation>Plan de vol</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="15"/>
        <source>Side panel</source>
        <translation>Panneau latéral</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="22"/>
        <source>Previous info item</source>
        <translation>Information précédente</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="28"/>
        <source>Next info item</source>
        <translation>Information suivante</translation>
    </message>
</context>
<context>
    <name>Waypoint</name>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="121"/>
        <source>Initial climb</source>
        <translation>Montée initiale</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="123"/>
        <source>Climb</source>
        <translation>Montée</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="125"/>
        <source>Cruise</source>
        <translation>Croisière</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="127"/>
        <source>Descent</source>
        <translation>Descente</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="129"/>
        <source>Approach</source>
        <translation>Approche</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="139"/>
        <source>Top of climb (TOC)</source>
        <translation>Fin de montée (TOC)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="141"/>
        <source>Top of descent (TOD)</source>
        <translation>Début de descente (TOD)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="143"/>
        <source>Apogee (TOC/TOD)</source>
        <translation>Apogée (TOC/TOD)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Arrival %1</source>
        <translation>Arrivée %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Departure %1</source>
        <translation>Départ %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Waypoint %1</source>
        <translation>Waypoint %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="106"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="110"/>
        <source>State</source>
        <translation>Phase</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="112"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="115"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="119"/>
        <source>Total time</source>
        <translation>Temps total</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="121"/>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="124"/>
        <source>Fuel on board</source>
        <translation>Carburant à bord</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="130"/>
        <source>Air temp.</source>
        <translation>Temp. air</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="133"/>
        <source>Air press.</source>
        <translation>Pression air</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="136"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="141"/>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="141"/>
        <source>for %1 %2</source>
        <translation>pour %1 %2</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="154"/>
        <source>Next waypoint</source>
        <translation>Waypoint suivant</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="155"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="157"/>
        <source>Airway</source>
        <translation>Voie aérienne</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="158"/>
        <source>Heading</source>
        <translation>Cap</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="159"/>
        <source>To next</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="161"/>
        <source>Next in</source>
        <translation>Dans</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="163"/>
        <source>Fly at</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="168"/>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="170"/>
        <source>Vertical speed</source>
        <translation>Vitesse verticale</translation>
    </message>
</context>
<context>
    <name>WaypointContextMenu</name>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="15"/>
        <source>Waypoint %1</source>
        <translation>Waypoint %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="18"/>
        <source>%1 information</source>
        <translation>Informations %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="23"/>
        <source>Waypoint info</source>
        <translation>Infos waypoint</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="28"/>
        <source>Edit waypoint...</source>
        <translation>Modifier le waypoint...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="48"/>
        <source>Remove waypoint</source>
        <translation>Supprimer le waypoint</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="54"/>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="60"/>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="66"/>
        <source>Duplicate waypoint</source>
        <translation>Dupliquer le waypoint</translation>
    </message>
</context>
<context>
    <name>WaypointDelegateModel</name>
    <message>
        <location filename="../../qml/delegate/WaypointDelegateModel.qml" line="260"/>
        <source>No SID</source>
        <translation>Pas de SID</translation>
    </message>
    <message>
        <location filename="../../qml/delegate/WaypointDelegateModel.qml" line="260"/>
        <source>No STAR</source>
        <translation>Pas de STAR</translation>
    </message>
</context>
<context>
    <name>WaypointEditDialog</name>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="20"/>
        <source>Edit waypoint %1</source>
        <translation>Modifier le waypoint %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="72"/>
        <source>Altitude and IAS cannot be modified as &apos;auto-compute&apos; is enabled.
</source>
        <translation>L&apos;altitude et l&apos;IAS ne sont pas modifiables tant que le calcul automatique est activé.
</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="72"/>
        <source>You can uncheck this feature in the &apos;Route&apos; menu.</source>
        <translation>Vous pouvez le désactiver dans le menu «&#xa0;Route&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="76"/>
        <source>Edit altitude, IAS or comment for this waypoint. Empty the field 
</source>
        <translation>Modifiez l&apos;altitude, l&apos;IAS ou le commentaire de ce waypoint. Videz un champ 
</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="76"/>
        <source>to clear the value.</source>
        <translation>pour effacer sa valeur.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="82"/>
        <source>Editable properties</source>
        <translation>Propriétés modifiables</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="88"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="94"/>
        <source>FL or ft</source>
        <translation>FL ou ft</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="99"/>
        <source>Format 1500ft or FL300</source>
        <translation>Format 1500ft ou FL300</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="103"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="109"/>
        <source>M or kts</source>
        <translation>M ou kts</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="114"/>
        <source>Format 180kts or M0.78</source>
        <translation>Format 180kts ou M0.78</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="118"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="134"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Clé API de la carte météo</translation>
    </message>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="23"/>
        <source>32 hexadecimal characters</source>
        <translation>32 caractères hexadécimaux</translation>
    </message>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="31"/>
        <source>Not a valid key</source>
        <translation>Clé non valide</translation>
    </message>
</context>
<context>
    <name>XpConnect</name>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="119"/>
        <source>Connecting to X-Plane...</source>
        <translation>Connexion à X-Plane...</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="137"/>
        <source>Cannot connected to X-Plane!... check settings</source>
        <translation>Connexion à X-Plane impossible&#xa0;!... Vérifiez les réglages</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="139"/>
        <source>Disconnected from X-Plane</source>
        <translation>Déconnecté de X-Plane</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="169"/>
        <source>Airplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="170"/>
        <source>Simulator beacon</source>
        <translation>Balise du simulateur</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="172"/>
        <source>Heading</source>
        <translation>Cap</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="173"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="175"/>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="176"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="181"/>
        <source>Vertical speed</source>
        <translation>Vitesse verticale</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="182"/>
        <source>Fuel on board</source>
        <translation>Carburant à bord</translation>
    </message>
    <message>
        <location filename="../../presentation/xpconnect.cpp" line="269"/>
        <source>Connected to X-Plane</source>
        <translation>Connecté à X-Plane</translation>
    </message>
</context>
<context>
    <name>XpLoader</name>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="87"/>
        <source>Loading fix points:</source>
        <translation>Chargement des FIX&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="117"/>
        <source>Loading nav points:</source>
        <translation>Chargement des aides radio&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="160"/>
        <source>Loading segments:</source>
        <translation>Chargement des segments&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="202"/>
        <source>Loading user fix points:</source>
        <translation>Chargement des FIX utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../database/xploaderapt.cpp" line="277"/>
        <source>Loading airports:</source>
        <translation>Chargement des aéroports&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="163"/>
        <source>Loading tracks...</source>
        <translation>Chargement des routes océaniques...</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="167"/>
        <source>WARNING: incoherent data cycles among FIX/NAV/AWY files!</source>
        <translation>ATTENTION&#xa0;: cycles de données incohérents entre les fichiers FIX/NAV/AWY&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="173"/>
        <source>ERROR: FAACIFP cannot be loaded as of now!
Please uncheck custom data.</source>
        <translation>ERREUR&#xa0;: FAACIFP ne peut pas encore être chargé&#xa0;!
Décochez les données personnalisées.</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="175"/>
        <source>ERROR: no valid X-Plane installation 
at given path!</source>
        <translation>ERREUR&#xa0;: aucune installation X-Plane valide 
au chemin indiqué&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="180"/>
        <source>Compressing database...</source>
        <translation>Compression de la base de données...</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="182"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="184"/>
        <source>ERROR: cannot write databasefile</source>
        <translation>ERREUR&#xa0;: impossible d&apos;écrire le fichier de base de données</translation>
    </message>
</context>
</TS>
