<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="10"/>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="40"/>
        <source>Version %1 %2</source>
        <translation>Versión %1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="45"/>
        <source>This program is for flight simulation only, never for real-world navigation.</source>
        <translation>Este programa es solo para simulación de vuelo, nunca para la navegación real.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="50"/>
        <source>This software uses the following tools:
- Qt framework under the LGPL license
- FontAwesome icons under CC BY 4.0 license
- Maps: OpenStreetMap, Stadiamaps, CartoDB, ESRI</source>
        <translation>Este software utiliza las siguientes herramientas:
- el framework Qt bajo licencia LGPL
- los iconos FontAwesome bajo licencia CC BY 4.0
- mapas: OpenStreetMap, Stadiamaps, CartoDB, ESRI</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AboutDialog.qml" line="59"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Ciclo AIRAC distinto</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="23"/>
        <source>The Navquill database has AIRAC cycle %1, but your X-Plane installation uses cycle %2.

Open the database dialog to update the database.</source>
        <translation>La base de datos de Navquill tiene el ciclo AIRAC %1, pero su instalación de X-Plane usa el ciclo %2.

Abra la ventana de la base de datos para actualizarla.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="31"/>
        <source>Open database...</source>
        <translation>Abrir base de datos...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AiracMismatchDialog.qml" line="39"/>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>AirplaneContextMenu</name>
    <message>
        <location filename="../../qml/menu/AirplaneContextMenu.qml" line="7"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/AirplaneContextMenu.qml" line="15"/>
        <source>Moving map</source>
        <translation>Mapa móvil</translation>
    </message>
</context>
<context>
    <name>AirplaneDialog</name>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="34"/>
        <source>Manage airplanes</source>
        <translation>Gestionar aviones</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="350"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="358"/>
        <source>Airplane files (*.apxml)</source>
        <translation>Archivos de avión (*.apxml)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="358"/>
        <source>All (*)</source>
        <translation>Todos (*)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="365"/>
        <source>Error during import/export</source>
        <translation>Error al importar/exportar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="408"/>
        <source>Airplane list</source>
        <translation>Lista de aviones</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="449"/>
        <source>Create a new empty airplane</source>
        <translation>Crear un avión nuevo vacío</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="455"/>
        <source>Remove the selected airplane</source>
        <translation>Eliminar el avión seleccionado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="462"/>
        <source>Import an airplane from file</source>
        <translation>Importar un avión desde un archivo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="468"/>
        <source>Export the selected airplane to file</source>
        <translation>Exportar el avión seleccionado a un archivo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="487"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="512"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="490"/>
        <source>Performance</source>
        <translation>Actuaciones</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="493"/>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="496"/>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="518"/>
        <source>ICAO</source>
        <translation>OACI</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="524"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="529"/>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="537"/>
        <source>Max passengers</source>
        <translation>Pasajeros máx.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="548"/>
        <source>Maximum number of passengers in the airplane</source>
        <translation>Número máximo de pasajeros a bordo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="553"/>
        <source>Max cargo</source>
        <translation>Carga máx.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="562"/>
        <source>Available cargo payload when the airplane contains all the passengers</source>
        <translation>Carga disponible con todos los pasajeros a bordo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="567"/>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="571"/>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="580"/>
        <source>Empty operational weight (OEW)</source>
        <translation>Peso operativo en vacío (OEW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="583"/>
        <source>Max. zero-fuel</source>
        <translation>Máx. sin combustible</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="592"/>
        <source>Maximum weight without fuel (MZFW)</source>
        <translation>Peso máximo sin combustible (MZFW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="595"/>
        <source>Max. takeoff</source>
        <translation>Máx. al despegue</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="604"/>
        <source>Maximum takeoff weight (MTOW)</source>
        <translation>Peso máximo al despegue (MTOW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="607"/>
        <source>Max. landing</source>
        <translation>Máx. al aterrizaje</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="616"/>
        <source>Maximum landing weight (MLW)</source>
        <translation>Peso máximo al aterrizaje (MLW)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="621"/>
        <source>Takeoff</source>
        <translation>Despegue</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="625"/>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="634"/>
        <source>Takeoff safety speed (kts)</source>
        <translation>Velocidad de seguridad en el despegue (kts)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="637"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="667"/>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="646"/>
        <source>Minimum runway length for takeoff (meters)</source>
        <translation>Longitud mínima de pista para el despegue (metros)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="651"/>
        <source>Landing</source>
        <translation>Aterrizaje</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="655"/>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="664"/>
        <source>Indicated airspeed at the runway threshold (kts)</source>
        <translation>Velocidad indicada en el umbral de pista (kts)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="676"/>
        <source>Minimum runway length for landing (meters)</source>
        <translation>Longitud mínima de pista para el aterrizaje (metros)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="685"/>
        <source>Cruise</source>
        <translation>Crucero</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="689"/>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="698"/>
        <source>Maximum allowed cruise level</source>
        <translation>Nivel de crucero máximo permitido</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="702"/>
        <source>Maximum TAS</source>
        <translation>TAS máxima</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="711"/>
        <source>Maximal true air-speed at ceiling level</source>
        <translation>Velocidad verdadera máxima en el techo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="722"/>
        <source>Initial climb</source>
        <translation>Ascenso inicial</translation>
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
        <translation>Velocidad indicada (IAS) en el ascenso inicial</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="738"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="768"/>
        <source>ROC</source>
        <translation>Régimen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="747"/>
        <source>Rate for initial climb</source>
        <translation>Régimen de ascenso inicial</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="752"/>
        <source>Climb</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="765"/>
        <source>Indicated air-speed for climb</source>
        <translation>Velocidad indicada en ascenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="777"/>
        <source>Rate of climb</source>
        <translation>Régimen de ascenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="784"/>
        <source>Descent</source>
        <translation>Descenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="797"/>
        <source>Indicated air-speed for descent</source>
        <translation>Velocidad indicada en descenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="800"/>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="830"/>
        <source>ROD</source>
        <translation>Régimen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="809"/>
        <source>Rate of descent</source>
        <translation>Régimen de descenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="814"/>
        <source>Approach</source>
        <translation>Aproximación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="827"/>
        <source>Indicated air-speed for approach</source>
        <translation>Velocidad indicada en aproximación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="839"/>
        <source>Rate of descent for approach</source>
        <translation>Régimen de descenso en aproximación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="851"/>
        <source>Operational fuel</source>
        <translation>Combustible operativo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="855"/>
        <source>Taxi</source>
        <translation>Rodaje</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="864"/>
        <source>Burned fuel during taxi</source>
        <translation>Combustible consumido en el rodaje</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="867"/>
        <source>Climb flow</source>
        <translation>Consumo en ascenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="876"/>
        <source>Burned fuel per hour during climb</source>
        <translation>Consumo horario en ascenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="879"/>
        <source>Cruise flow</source>
        <translation>Consumo en crucero</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="888"/>
        <source>Burned fuel per hour during cruise</source>
        <translation>Consumo horario en crucero</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="891"/>
        <source>Descent flow</source>
        <translation>Consumo en descenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="900"/>
        <source>Burned fuel per hour during descent</source>
        <translation>Consumo horario en descenso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="905"/>
        <source>Additional fuel</source>
        <translation>Combustible adicional</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="909"/>
        <source>Alternate flow</source>
        <translation>Consumo al alternativo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="918"/>
        <source>Burned fuel per hour to reach alternate airport from the missed approach point</source>
        <translation>Consumo horario para llegar al aeropuerto alternativo desde el punto de aproximación frustrada</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="921"/>
        <source>Contingency</source>
        <translation>Contingencias</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="930"/>
        <source>Contigency fuel additional enroute fuel consumption caused by wind or routing changes.</source>
        <translation>Combustible para contingencias: consumo adicional en ruta por viento o cambios de ruta.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="933"/>
        <source>Extra reserve</source>
        <translation>Combustible extra</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="942"/>
        <source>Fuel added at the discretion of the Captain or the dispatcher</source>
        <translation>Combustible añadido a criterio del comandante o del despachador</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="945"/>
        <source>Final reserve</source>
        <translation>Reserva final</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="954"/>
        <source>Final reserve fuel is the minimum fuel required to fly for 30 minutes</source>
        <translation>La reserva final es el combustible mínimo necesario para volar 30 minutos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="959"/>
        <source>Tank</source>
        <translation>Depósitos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="963"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="979"/>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="993"/>
        <source>Fuel capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1002"/>
        <source>Total capacity of the airplane tanks</source>
        <translation>Capacidad total de los depósitos del avión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1011"/>
        <source>Registration</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1017"/>
        <source>Airplane registration</source>
        <translation>Matrícula del avión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1027"/>
        <source>Equipments</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1033"/>
        <source>Airplane equipment</source>
        <translation>Equipo del avión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1041"/>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1051"/>
        <source>More information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1055"/>
        <source>Aircraft registration</source>
        <translation>Matrícula de aeronaves</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1062"/>
        <source>Equipment codes</source>
        <translation>Códigos de equipo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/AirplaneDialog.qml" line="1079"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AirplaneHelper</name>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="14"/>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="34"/>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="47"/>
        <source>Load factor %1%</source>
        <translation>Ocupación %1 %</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="60"/>
        <source>Load factor (percentage) utilizing available passenger or cargo capacity</source>
        <translation>Factor de ocupación (porcentaje) de la capacidad disponible de pasajeros o carga</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="68"/>
        <source>Cruise</source>
        <translation>Crucero</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="85"/>
        <source>Cruise flight level</source>
        <translation>Nivel de vuelo de crucero</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="90"/>
        <source>TAS</source>
        <translation>TAS</translation>
    </message>
    <message>
        <location filename="../../qml/component/AirplaneHelper.qml" line="105"/>
        <source>Cruise True Air Speed</source>
        <translation>Velocidad verdadera de crucero</translation>
    </message>
</context>
<context>
    <name>AirplaneListModel</name>
    <message>
        <location filename="../../airplane/airplanelistmodel.cpp" line="439"/>
        <source>No airplane selected to be exported!</source>
        <translation>¡No hay ningún avión seleccionado para exportar!</translation>
    </message>
</context>
<context>
    <name>AirplanesMenu</name>
    <message>
        <location filename="../../qml/menu/AirplanesMenu.qml" line="7"/>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <location filename="../../qml/menu/AirplanesMenu.qml" line="31"/>
        <source>Manage airplanes...</source>
        <translation>Gestionar aviones...</translation>
    </message>
</context>
<context>
    <name>Airport</name>
    <message>
        <location filename="../../items/airport.cpp" line="94"/>
        <source>Airport %1</source>
        <translation>Aeropuerto %1</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="97"/>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="98"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="99"/>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="100"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="115"/>
        <source>METAR</source>
        <translation>METAR</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="116"/>
        <source>Loading METAR...</source>
        <translation>Cargando METAR...</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="128"/>
        <source>Runway</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="136"/>
        <source>Air Traffic Control (ATC)</source>
        <translation>Control de tránsito aéreo (ATC)</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="138"/>
        <source>No ATCs for %1</source>
        <translation>No hay frecuencias ATC para %1</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="145"/>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="156"/>
        <source>SID/STAR procedures</source>
        <translation>Procedimientos SID/STAR</translation>
    </message>
    <message>
        <location filename="../../items/airport.cpp" line="158"/>
        <source>No procedures for %1</source>
        <translation>No hay procedimientos para %1</translation>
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
        <translation>Autorizaciones</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="20"/>
        <source>Ground</source>
        <translation>Rodadura</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="22"/>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="24"/>
        <source>Approach</source>
        <translation>Aproximación</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="26"/>
        <source>Departure</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <location filename="../../items/atc.cpp" line="28"/>
        <source>Unkown ATC type</source>
        <translation>Tipo de ATC desconocido</translation>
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
        <translation>Conectar con el simulador</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../../database/databasefile.cpp" line="114"/>
        <source>Uncompressing database...</source>
        <translation>Descomprimiendo la base de datos...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="160"/>
        <source>Loading points...</source>
        <translation>Cargando puntos...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="166"/>
        <source>Loading procedures...</source>
        <translation>Cargando procedimientos...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="171"/>
        <source>Loading segments...</source>
        <translation>Cargando segmentos...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="176"/>
        <source>Loading runways...</source>
        <translation>Cargando pistas...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="184"/>
        <source>Loading aiport boundaries...</source>
        <translation>Cargando límites de aeropuertos...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="189"/>
        <source>Loading taxiways...</source>
        <translation>Cargando calles de rodaje...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="199"/>
        <source>Loading ground paintings...</source>
        <translation>Cargando marcas en el suelo...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="204"/>
        <source>Loading taxi names...</source>
        <translation>Cargando nombres de calles de rodaje...</translation>
    </message>
    <message>
        <location filename="../../database/databasefile.cpp" line="209"/>
        <source>Loading startup points...</source>
        <translation>Cargando puestos de estacionamiento...</translation>
    </message>
</context>
<context>
    <name>DatabaseDialog</name>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="20"/>
        <source>Navigation database</source>
        <translation>Base de datos de navegación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="49"/>
        <source>Database file deleted</source>
        <translation>Archivo de la base de datos eliminado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="112"/>
        <source>Please choose path to X-Plane installation</source>
        <translation>Elija la carpeta de instalación de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="125"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="132"/>
        <source>%1 needs a navigation database to display the map and plan flights. Choose the source for the database between:</source>
        <translation>%1 necesita una base de datos de navegación para el mapa y la planificación de vuelos. Elija su origen:</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="133"/>
        <source>&lt;b&gt;Server:&lt;/b&gt; download the default AIRAC included with %1.</source>
        <translation>&lt;b&gt;Servidor:&lt;/b&gt; descargar el AIRAC predeterminado incluido con %1.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="134"/>
        <source>&lt;b&gt;X-Plane:&lt;/b&gt; import the navigation data installed in your X-Plane folder.</source>
        <translation>&lt;b&gt;X-Plane:&lt;/b&gt; importar los datos de navegación instalados en su carpeta de X-Plane.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="135"/>
        <source>To use the latest AIRAC cycle, get it from </source>
        <translation>Para usar el último ciclo AIRAC, obténgalo de </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="136"/>
        <source> or another provider.</source>
        <translation> o de otro proveedor.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="142"/>
        <source>Database source</source>
        <translation>Origen de la base de datos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="150"/>
        <source>Download the default database from our server</source>
        <translation>Descargar la base de datos predeterminada de nuestro servidor</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="158"/>
        <source>Import the database from your X-Plane installation</source>
        <translation>Importar la base de datos de su instalación de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="168"/>
        <source>X-Plane path</source>
        <translation>Carpeta de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="173"/>
        <source>Path of X-Plane installation base directory</source>
        <translation>Carpeta principal de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="189"/>
        <source>Autodetect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="194"/>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="205"/>
        <source>Use custom data (from Driftcell, Navigraph...)</source>
        <translation>Usar datos personalizados (de Driftcell, Navigraph...)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="218"/>
        <source>Load user FIX (user_fix.dat)</source>
        <translation>Cargar FIX de usuario (user_fix.dat)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="228"/>
        <source>Current database</source>
        <translation>Base de datos actual</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="235"/>
        <source>AIRAC cycle</source>
        <translation>Ciclo AIRAC</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="248"/>
        <source>(the AIRAC cycle %1 is available, get it from </source>
        <translation>(el ciclo AIRAC %1 está disponible, obténgalo de </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="256"/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="261"/>
        <source>(including APT, NDB, VOR, DME, FIX,...)</source>
        <translation>(incluidos APT, NDB, VOR, DME, FIX...)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="265"/>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="270"/>
        <source>(routes consist of a series of segments)</source>
        <translation>(las rutas constan de una serie de segmentos)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="277"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="283"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="290"/>
        <source>Import from X-Plane</source>
        <translation>Importar de X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/DatabaseDialog.qml" line="311"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DebugMenu</name>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="7"/>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="23"/>
        <source>Navmap export to PNG</source>
        <translation>Exportar el mapa a PNG</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="27"/>
        <source>Navmap export to JPG</source>
        <translation>Exportar el mapa a JPG</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="32"/>
        <source>Load EGKK-CHT-MCT-EGPK for moving test</source>
        <translation>Cargar EGKK-CHT-MCT-EGPK para la prueba de movimiento</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="36"/>
        <source>Load URELO/OKIPA for route finding test</source>
        <translation>Cargar URELO/OKIPA para la prueba de búsqueda de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="40"/>
        <source>Load TEPRI/GELTA for route finding test</source>
        <translation>Cargar TEPRI/GELTA para la prueba de búsqueda de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="44"/>
        <source>Load DETOB/BIBAG for route finding test</source>
        <translation>Cargar DETOB/BIBAG para la prueba de búsqueda de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="48"/>
        <source>Load TOU/MTG for route finding test</source>
        <translation>Cargar TOU/MTG para la prueba de búsqueda de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/DebugMenu.qml" line="52"/>
        <source>Load MTG/TRA for route finding test</source>
        <translation>Cargar MTG/TRA para la prueba de búsqueda de ruta</translation>
    </message>
</context>
<context>
    <name>DesktopWindow</name>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="126"/>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenido a %1 %2</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="164"/>
        <source>Cannot export image to %1</source>
        <translation>No se puede exportar la imagen a %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="208"/>
        <source>Exported %1</source>
        <translation>Exportación: %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="388"/>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="395"/>
        <source>Create new flight plan</source>
        <translation>Crear un plan de vuelo nuevo</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="400"/>
        <source>Open existing flight plan</source>
        <translation>Abrir un plan de vuelo existente</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="405"/>
        <source>Save flight plan</source>
        <translation>Guardar el plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="410"/>
        <source>Flight informations</source>
        <translation>Información del vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="415"/>
        <source>Open the route generator</source>
        <translation>Abrir el generador de rutas</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="423"/>
        <source>Quick export to X-Plane

Default format: &quot;%1&quot;
Export directory: &quot;%2&quot;
These settings can be modified in the preferences.</source>
        <translation>Exportación rápida a X-Plane

Formato predeterminado: «%1»
Carpeta de exportación: «%2»
Estos ajustes se pueden cambiar en las preferencias.</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="439"/>
        <source>Disconnect from simulator</source>
        <translation>Desconectar del simulador</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="439"/>
        <source>Connect to simulator</source>
        <translation>Conectar con el simulador</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="457"/>
        <source>Hide airports on the map</source>
        <translation>Ocultar los aeropuertos en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="457"/>
        <source>Show airports on the map</source>
        <translation>Mostrar los aeropuertos en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="466"/>
        <source>Hide airports ground</source>
        <translation>Ocultar el área de movimiento</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="466"/>
        <source>Show airports ground</source>
        <translation>Mostrar el área de movimiento</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="482"/>
        <source>Hide NDB on the map</source>
        <translation>Ocultar los NDB en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="482"/>
        <source>Show NDB on the map</source>
        <translation>Mostrar los NDB en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="491"/>
        <source>Hide VOR and DME on the map</source>
        <translation>Ocultar los VOR y DME en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="491"/>
        <source>Show VOR and DME on the map</source>
        <translation>Mostrar los VOR y DME en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="503"/>
        <source>Hide FIX on the map</source>
        <translation>Ocultar los FIX en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="503"/>
        <source>Show FIX on the map</source>
        <translation>Mostrar los FIX en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="512"/>
        <source>Hide HIGH (Jet) segments on the map</source>
        <translation>Ocultar los segmentos HIGH (Jet) en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="512"/>
        <source>Show HIGH (Jet) segments on the map</source>
        <translation>Mostrar los segmentos HIGH (Jet) en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="521"/>
        <source>Hide LOW (Victor) segments on the map</source>
        <translation>Ocultar los segmentos LOW (Victor) en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="521"/>
        <source>Show LOW (Victor) segments on the map</source>
        <translation>Mostrar los segmentos LOW (Victor) en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="530"/>
        <source>Hide tracks on the map</source>
        <translation>Ocultar las rutas oceánicas en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="530"/>
        <source>Show tracks on the map</source>
        <translation>Mostrar las rutas oceánicas en el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="544"/>
        <source>Change map theme</source>
        <translation>Cambiar el tema del mapa</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="553"/>
        <source>Hide cloud map</source>
        <translation>Ocultar el mapa de nubes</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="553"/>
        <source>Show cloud map</source>
        <translation>Mostrar el mapa de nubes</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="560"/>
        <source>Hide precipitation map</source>
        <translation>Ocultar el mapa de precipitación</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="560"/>
        <source>Show precipitation map</source>
        <translation>Mostrar el mapa de precipitación</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="567"/>
        <source>Hide wind map</source>
        <translation>Ocultar el mapa de viento</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="567"/>
        <source>Show wind map</source>
        <translation>Mostrar el mapa de viento</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="577"/>
        <source>Hide flight plan table</source>
        <translation>Ocultar la tabla del plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="577"/>
        <source>Show flight plan table </source>
        <translation>Mostrar la tabla del plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="584"/>
        <source>Hide side panel</source>
        <translation>Ocultar el panel lateral</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="584"/>
        <source>Show side panel</source>
        <translation>Mostrar el panel lateral</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="764"/>
        <source>Navmap image JPEG (*.jpg)</source>
        <translation>Imagen del mapa JPEG (*.jpg)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="764"/>
        <source>Navmap image PNG (*.png)</source>
        <translation>Imagen del mapa PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="766"/>
        <source>Adobe PDF (*.pdf)</source>
        <translation>Adobe PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="766"/>
        <source>All (*.*)</source>
        <translation>Todos (*.*)</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="784"/>
        <source>Error during export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <location filename="../../qml/app/DesktopWindow.qml" line="798"/>
        <source>Reset all settings?</source>
        <translation>¿Restablecer todos los ajustes?</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../../flightplan/document.cpp" line="84"/>
        <source>Cannot save file</source>
        <translation>No se puede guardar el archivo</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="105"/>
        <location filename="../../flightplan/document.cpp" line="110"/>
        <location filename="../../flightplan/document.cpp" line="128"/>
        <location filename="../../flightplan/document.cpp" line="136"/>
        <source>Cannot open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="132"/>
        <location filename="../../flightplan/document.cpp" line="134"/>
        <source>Wrong file format</source>
        <translation>Formato de archivo incorrecto</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="132"/>
        <source>This file is not recognized as a flightplan FMS file.</source>
        <translation>Este archivo no se reconoce como un plan de vuelo FMS.</translation>
    </message>
    <message>
        <location filename="../../flightplan/document.cpp" line="134"/>
        <source>This file is not at FMS version 3 or FMS1100.</source>
        <translation>Este archivo no está en la versión 3 de FMS ni en FMS1100.</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="6"/>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="33"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="40"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="47"/>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="55"/>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="61"/>
        <source>Select navigation database...</source>
        <translation>Elegir la base de datos de navegación...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/EditMenu.qml" line="66"/>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="216"/>
        <location filename="../../flightplan/exporter.cpp" line="266"/>
        <location filename="../../flightplan/exportershare.cpp" line="167"/>
        <source>The flight plan is empty</source>
        <translation>El plan de vuelo está vacío</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="224"/>
        <location filename="../../flightplan/exporter.cpp" line="272"/>
        <location filename="../../flightplan/exporter.cpp" line="295"/>
        <source>The export folder is not set or not an absolute path</source>
        <translation>La carpeta de exportación no está definida o no es una ruta absoluta</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="230"/>
        <location filename="../../flightplan/exporter.cpp" line="255"/>
        <location filename="../../flightplan/exportershare.cpp" line="186"/>
        <source>The export template could not be rendered (%1)</source>
        <translation>No se pudo generar la plantilla de exportación (%1)</translation>
    </message>
    <message>
        <location filename="../../flightplan/exporter.cpp" line="297"/>
        <source>The map picture could not be taken</source>
        <translation>No se pudo capturar la imagen del mapa</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="127"/>
        <source>The IVAO page could not be prepared</source>
        <translation>No se pudo preparar la página de IVAO</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="140"/>
        <source>The VATSIM page could not be prepared</source>
        <translation>No se pudo preparar la página de VATSIM</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="162"/>
        <source>The share service must be reached over https</source>
        <translation>Al servicio para compartir se debe acceder por https</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="201"/>
        <source>The share page could not be prepared</source>
        <translation>No se pudo preparar la página para compartir</translation>
    </message>
    <message>
        <location filename="../../flightplan/exportershare.cpp" line="252"/>
        <source>to link failed for some reason...</source>
        <translation>no se pudo crear el enlace por un motivo desconocido...</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <location filename="../../qml/component/FileChooser.qml" line="11"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="20"/>
        <location filename="../../qml/app/FileManager.qml" line="21"/>
        <source>FMS files (*.fms)</source>
        <translation>Archivos FMS (*.fms)</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="21"/>
        <location filename="../../qml/app/FileManager.qml" line="189"/>
        <source>Flightplan files (*.fpxml)</source>
        <translation>Archivos de plan de vuelo (*.fpxml)</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="153"/>
        <location filename="../../qml/app/FileManager.qml" line="162"/>
        <source>The flight plan has been modified</source>
        <translation>El plan de vuelo se ha modificado</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="154"/>
        <source>Do you want to save changes before creating a new flight plan?</source>
        <translation>¿Desea guardar los cambios antes de crear un plan de vuelo nuevo?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="163"/>
        <source>Do you want to save changes before opening another flight plan?</source>
        <translation>¿Desea guardar los cambios antes de abrir otro plan de vuelo?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="171"/>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="172"/>
        <source>The flight plan contains unsaved modifications. Do you want to save before quit?</source>
        <translation>El plan de vuelo tiene cambios sin guardar. ¿Desea guardarlo antes de salir?</translation>
    </message>
    <message>
        <location filename="../../qml/app/FileManager.qml" line="189"/>
        <source>All (*)</source>
        <translation>Todos (*)</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="6"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="22"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="27"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="32"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="37"/>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="43"/>
        <source>Import FMS file...</source>
        <translation>Importar archivo FMS...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="48"/>
        <source>Edit flight informations...</source>
        <translation>Editar la información del vuelo...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="54"/>
        <source>Page setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="58"/>
        <source>Preview...</source>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="64"/>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="70"/>
        <source>Export flight plan to PDF...</source>
        <translation>Exportar el plan de vuelo a PDF...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="78"/>
        <source>Export flight plan to file</source>
        <translation>Exportar el plan de vuelo a un archivo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="82"/>
        <source>Export to...</source>
        <translation>Exportar a...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="93"/>
        <source>Direct export to %1</source>
        <translation>Exportación directa a %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="101"/>
        <source>Export flight plan to network</source>
        <translation>Exportar el plan de vuelo a una red</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="105"/>
        <source>Export flight plan to IVAO</source>
        <translation>Exportar el plan de vuelo a IVAO</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="109"/>
        <source>Export flight plan to VATSIM</source>
        <translation>Exportar el plan de vuelo a VATSIM</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="114"/>
        <source>Copy flight plan to clipboard</source>
        <translation>Copiar el plan de vuelo al portapapeles</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="118"/>
        <source>Full route</source>
        <translation>Ruta completa</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="123"/>
        <source>Enroute only</source>
        <translation>Solo la parte en ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="128"/>
        <source>ICAO route</source>
        <translation>Ruta OACI</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="133"/>
        <source>All waypoints</source>
        <translation>Todos los puntos de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="138"/>
        <source>Briefing (OFP)</source>
        <translation>Briefing (OFP)</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="143"/>
        <source>Share link</source>
        <translation>Compartir enlace</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="149"/>
        <source>Export navigation map to image...</source>
        <translation>Exportar el mapa de navegación a imagen...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/FileMenu.qml" line="154"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>FlightInfoDialog</name>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="14"/>
        <source>Flight informations</source>
        <translation>Información del vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="82"/>
        <source>Flight info</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="89"/>
        <source>Pilot name</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="99"/>
        <source>Company</source>
        <translation>Compañía</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="109"/>
        <source>Flight number</source>
        <translation>Número de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="118"/>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="132"/>
        <source>Alternate airport</source>
        <translation>Aeropuerto alternativo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="147"/>
        <source>Departure (UTC)</source>
        <translation>Salida (UTC)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="152"/>
        <source>YYYY-MM-DD hh:mm</source>
        <translation>AAAA-MM-DD hh:mm</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="163"/>
        <source>Airplane details</source>
        <translation>Datos del avión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/FlightInfoDialog.qml" line="173"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FlightplanPanel</name>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="133"/>
        <source>From %1 to %2 (%3)</source>
        <translation>De %1 a %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="152"/>
        <source>Planned fuel %1</source>
        <translation>Combustible previsto %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="158"/>
        <source>Taxi burn</source>
        <translation>Rodaje</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="161"/>
        <source>Burned fuel during taxi</source>
        <translation>Combustible consumido en el rodaje</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="163"/>
        <source>Enroute burn</source>
        <translation>Trayecto</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="166"/>
        <source>Burned fuel during flight</source>
        <translation>Combustible consumido durante el vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="168"/>
        <source>Total reserve</source>
        <translation>Reservas totales</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="171"/>
        <source>Includes alternate fuel, contingency reserve, extra reserve and final reserve</source>
        <translation>Incluye el combustible de alternativa, de contingencias, el extra y la reserva final</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="173"/>
        <source>Block fuel</source>
        <translation>Combustible de bloque</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="178"/>
        <source>Total fuel to load in the tanks</source>
        <translation>Combustible total que cargar en los depósitos</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="180"/>
        <source>Maxium fuel tank capacity %1</source>
        <translation>Capacidad máxima de los depósitos %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="185"/>
        <source>%1 load sheet</source>
        <translation>Hoja de carga %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="191"/>
        <source>Total payload</source>
        <translation>Carga de pago total</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="194"/>
        <source>Commercial payload including passengers, luggages and cargo</source>
        <translation>Carga de pago, incluidos pasajeros, equipaje y carga</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="196"/>
        <source>Zero fuel weight</source>
        <translation>Peso sin combustible</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="200"/>
        <source>Airplane operational weight prior to fuel tanking</source>
        <translation>Peso operativo del avión antes de repostar</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="202"/>
        <source>Maximum zero-fuel weight is %1</source>
        <translation>El peso máximo sin combustible es %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="204"/>
        <source>Takeoff weight</source>
        <translation>Peso al despegue</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="208"/>
        <source>Estimated takeoff weight</source>
        <translation>Peso estimado al despegue</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="210"/>
        <source>Maximum takeoff weight is %1</source>
        <translation>El peso máximo al despegue es %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="212"/>
        <source>Landing weight</source>
        <translation>Peso al aterrizaje</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="216"/>
        <source>Estimated landing weight</source>
        <translation>Peso estimado al aterrizaje</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="218"/>
        <source>Maximum landing weight is %1</source>
        <translation>El peso máximo al aterrizaje es %1</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="275"/>
        <source>The flight plan is empty, add waypoints from %1%2 database%3 or start the %4%5 generator%6 or...</source>
        <translation>El plan de vuelo está vacío: añada puntos de ruta desde la %1%2 base de datos%3, inicie el %4%5 generador%6 o...</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="296"/>
        <source>Get inspired</source>
        <translation>Inspírese</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="325"/>
        <source>Open the route generator</source>
        <translation>Abrir el generador de rutas</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="333"/>
        <source>Airspeeds and altitudes are automatically computed on waypoint change</source>
        <translation>Las velocidades y altitudes se recalculan al cambiar los puntos de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="334"/>
        <source>Compute air speeds and altitudes for all waypoints</source>
        <translation>Calcular velocidades y altitudes de todos los puntos de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="345"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="353"/>
        <source>%1 waypoint(s)</source>
        <translation>%1 punto(s) de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="362"/>
        <source>distance</source>
        <translation>distancia</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="373"/>
        <source>duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="388"/>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="389"/>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <location filename="../../qml/panel/FlightplanPanel.qml" line="390"/>
        <source>Fuel</source>
        <translation>Combustible</translation>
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
        <translation>Preferir rutas HIGH (Jet)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="21"/>
        <source>Use only LOW (Victor) routes</source>
        <translation>Solo rutas LOW (Victor)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="22"/>
        <source>No route preference between HIGH and LOW</source>
        <translation>Sin preferencia HIGH/LOW</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="22"/>
        <source>Ignore airways during routing</source>
        <translation>Ignorar las aerovías</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="24"/>
        <source>Route generator</source>
        <translation>Generador de rutas</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="52"/>
        <source>Routing in progress...</source>
        <translation>Calculando la ruta...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="168"/>
        <source>(in %1 s)</source>
        <translation>(en %1 s)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="210"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="217"/>
        <source>Departure</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="232"/>
        <source>SID output</source>
        <translation>Fin de SID</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="244"/>
        <source>Arrival</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="259"/>
        <source>STAR input</source>
        <translation>Inicio de STAR</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="274"/>
        <source>Hit the Enter key to validate airport</source>
        <translation>Pulse Intro para validar el aeropuerto</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="283"/>
        <source>Airplane details</source>
        <translation>Datos del avión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="290"/>
        <source>Routing options</source>
        <translation>Opciones de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="302"/>
        <source>Airway navigation</source>
        <translation>Aerovías</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="320"/>
        <source>Radio navigation</source>
        <translation>Radionavegación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="327"/>
        <source>Routing status</source>
        <translation>Estado del cálculo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="333"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="343"/>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="354"/>
        <source>Close when finished</source>
        <translation>Cerrar al terminar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="364"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="384"/>
        <source>Fit map to generated route</source>
        <translation>Ajustar el mapa a la ruta generada</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="401"/>
        <source>Interrupt</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="401"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="406"/>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/GeneratorDialog.qml" line="406"/>
        <source>Re-generate</source>
        <translation>Regenerar</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="6"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="13"/>
        <source>Manual...</source>
        <translation>Manual...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="17"/>
        <source>FAQ...</source>
        <translation>Preguntas frecuentes...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="21"/>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/HelpMenu.qml" line="27"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
</context>
<context>
    <name>InfoManager</name>
    <message>
        <location filename="../../presentation/infomanager.cpp" line="220"/>
        <location filename="../../presentation/infomanager.cpp" line="239"/>
        <location filename="../../presentation/infomanager.cpp" line="245"/>
        <source>No METAR available for %1.</source>
        <translation>No hay METAR disponible para %1.</translation>
    </message>
    <message>
        <location filename="../../presentation/infomanager.cpp" line="241"/>
        <source>Cannot fetch METAR for %1: %2</source>
        <translation>No se puede obtener el METAR de %1: %2</translation>
    </message>
</context>
<context>
    <name>InformationPanel</name>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="10"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="109"/>
        <source>Show previous item</source>
        <translation>Mostrar el elemento anterior</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="114"/>
        <source>Navigate history</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location filename="../../qml/panel/InformationPanel.qml" line="122"/>
        <source>Show next item</source>
        <translation>Mostrar el elemento siguiente</translation>
    </message>
</context>
<context>
    <name>InspirationMenu</name>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="7"/>
        <source>Inspiration</source>
        <translation>Inspiración</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="11"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="12"/>
        <source>Paris Charles De Gaulle - Nice Côte d&apos;Azur</source>
        <translation>París-Charles de Gaulle - Niza-Costa Azul</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="13"/>
        <source>Paris Charles De Gaulle - Wien Schwechat</source>
        <translation>París-Charles de Gaulle - Viena-Schwechat</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="14"/>
        <source>Zurich Kloten - Innsbruck Kranebitten</source>
        <translation>Zúrich-Kloten - Innsbruck-Kranebitten</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="15"/>
        <source>Amsterdam Schiphol - Oslo Gardermoen</source>
        <translation>Ámsterdam-Schiphol - Oslo-Gardermoen</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="16"/>
        <source>Hamburg Fuhlsbüttel - Muenchen Franz Joseph</source>
        <translation>Hamburgo-Fuhlsbüttel - Múnich-Franz Josef Strauss</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="17"/>
        <source>Muenchen Franz Joseph - London Heathrow</source>
        <translation>Múnich-Franz Josef Strauss - Londres-Heathrow</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="18"/>
        <source>Torino Caselle - Lyon Saint Exupery</source>
        <translation>Turín-Caselle - Lyon-Saint-Exupéry</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="19"/>
        <source>Roma Leonardo Da Vinci - Barcelona El Prat</source>
        <translation>Roma-Fiumicino - Barcelona-El Prat</translation>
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
        <translation>Estambul-Atatürk - Fráncfort del Meno</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="23"/>
        <source>Barcelona El Prat - Madrid Barajas</source>
        <translation>Barcelona-El Prat - Madrid-Barajas</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="24"/>
        <source>London Heathrow - Athens Eleftherios Venizelos</source>
        <translation>Londres-Heathrow - Atenas-Eleftherios Venizelos</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="25"/>
        <source>Geneva Cointrin - Bern Belp</source>
        <translation>Ginebra-Cointrin - Berna-Belp</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="26"/>
        <source>Innsbruck Kranebitten - Bolzano Dolomiti</source>
        <translation>Innsbruck-Kranebitten - Bolzano-Dolomiti</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="27"/>
        <source>North America</source>
        <translation>América del Norte</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="28"/>
        <source>San Francisco - New York John F. Kenedy</source>
        <translation>San Francisco - Nueva York-John F. Kennedy</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="29"/>
        <source>Los Angeles - Seattle Tacoma</source>
        <translation>Los Ángeles - Seattle-Tacoma</translation>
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
        <translation>Las Vegas North - Parque Nacional del Gran Cañón</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="37"/>
        <source>South America</source>
        <translation>América del Sur</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="38"/>
        <source>Mexico Licenciado Benito Juarez Intl - Bogota El Dorado Intl</source>
        <translation>Ciudad de México-Lic. Benito Juárez Intl - Bogotá-El Dorado Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="39"/>
        <source>Rio de Janeiro Galeao Intl - Santiago Arturo Benitez Intl</source>
        <translation>Río de Janeiro-Galeão Intl - Santiago-Arturo Merino Benítez Intl</translation>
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
        <translation>Río de Janeiro-Santos Dumont - Angra dos Reis</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="43"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="44"/>
        <source>Singapore Changi - Tokyo Narita</source>
        <translation>Singapur-Changi - Tokio-Narita</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="45"/>
        <source>Hong Kong - Mumbai Chhatrapati</source>
        <translation>Hong Kong - Bombay-Chhatrapati Shivaji</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="46"/>
        <source>Taipei Taoyuan Intl - Tokyo Haneda Intl</source>
        <translation>Taipéi-Taoyuan Intl - Tokio-Haneda Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="47"/>
        <source>Dubai Intl - Singapore Changi</source>
        <translation>Dubái Intl - Singapur-Changi</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="48"/>
        <source>Tokyo Haneda Intl - Sapporo New Chitose Intl</source>
        <translation>Tokio-Haneda Intl - Sapporo-New Chitose Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="49"/>
        <source>Kathmandu Tribhuvan Intl - Lukla Tenzing-Hillary</source>
        <translation>Katmandú-Tribhuvan Intl - Lukla-Tenzing-Hillary</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="50"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="51"/>
        <source>Cape Town Intl - Dubai Intl</source>
        <translation>Ciudad del Cabo Intl - Dubái Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="52"/>
        <source>Casablanca Mohammed V Intl - Carthage</source>
        <translation>Casablanca-Mohammed V Intl - Túnez-Cartago</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="53"/>
        <source>Dakar Leopold Sedar Senghor Intl - Rabat Sale Intl</source>
        <translation>Dakar-Léopold Sédar Senghor Intl - Rabat-Salé Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="54"/>
        <source>Johannesburg O. R. Tambo Intl - Nairobi Jomo Kenyatta Intl</source>
        <translation>Johannesburgo-O. R. Tambo Intl - Nairobi-Jomo Kenyatta Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="55"/>
        <source>Addis Ababa Bole Intl - Dire Dawa Intl</source>
        <translation>Adís Abeba-Bole Intl - Dire Dawa Intl</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="56"/>
        <source>Cape Town Intl - George</source>
        <translation>Ciudad del Cabo Intl - George</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="57"/>
        <source>Oceanic</source>
        <translation>Oceánicos</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="58"/>
        <source>Paris Charles De Gaulle - New York John F. Kenedy</source>
        <translation>París-Charles de Gaulle - Nueva York-John F. Kennedy</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="59"/>
        <source>Los Angeles - Tokyo Haneda</source>
        <translation>Los Ángeles - Tokio-Haneda</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="60"/>
        <source>Los Angeles - Honolulu Daniel K Inouye</source>
        <translation>Los Ángeles - Honolulu-Daniel K. Inouye</translation>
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
        <translation>Sídney-Kingsford Smith - Auckland Intl</translation>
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
        <translation>Añadir un aeropuerto al azar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/InspirationMenu.qml" line="104"/>
        <source>Add two random airports</source>
        <translation>Añadir dos aeropuertos al azar</translation>
    </message>
</context>
<context>
    <name>MapMenu</name>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="8"/>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="26"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="31"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="36"/>
        <source>Fit zoom to flight plan</source>
        <translation>Ajustar el zoom al plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="43"/>
        <source>Airports</source>
        <translation>Aeropuertos</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="50"/>
        <source>Airport ground</source>
        <translation>Área de movimiento</translation>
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
        <translation>Segmentos HIGH</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="96"/>
        <source>Segment low</source>
        <translation>Segmentos LOW</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="103"/>
        <source>Tracks</source>
        <translation>Rutas oceánicas</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="113"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../../qml/menu/MapMenu.qml" line="137"/>
        <source>Moving map</source>
        <translation>Mapa móvil</translation>
    </message>
</context>
<context>
    <name>Metar</name>
    <message>
        <location filename="../../presentation/metar.cpp" line="52"/>
        <source>Few clouds</source>
        <translation>Pocas nubes</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="54"/>
        <source>Scattered clouds</source>
        <translation>Nubes dispersas</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="56"/>
        <source>Broken cloud cover</source>
        <translation>Nubosidad fragmentada</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="58"/>
        <source>Overcast</source>
        <translation>Cubierto</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="59"/>
        <source>Vertical visibility</source>
        <translation>Visibilidad vertical</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="66"/>
        <source>drizzle</source>
        <translation>llovizna</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="67"/>
        <source>rain</source>
        <translation>lluvia</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="68"/>
        <source>snow</source>
        <translation>nieve</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="69"/>
        <source>snow grains</source>
        <translation>cinarra</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="70"/>
        <source>ice crystals</source>
        <translation>cristales de hielo</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="71"/>
        <source>ice pellets</source>
        <translation>hielo granulado</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="72"/>
        <source>hail</source>
        <translation>granizo</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="73"/>
        <source>small hail or snow pellets</source>
        <translation>granizo menudo o nieve granulada</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="74"/>
        <source>unknown precipitation</source>
        <translation>precipitación desconocida</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="75"/>
        <source>mist</source>
        <translation>neblina</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="76"/>
        <source>fog</source>
        <translation>niebla</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="77"/>
        <source>smoke</source>
        <translation>humo</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="78"/>
        <source>volcanic ash</source>
        <translation>ceniza volcánica</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="79"/>
        <source>widespread dust</source>
        <translation>polvo extendido</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="80"/>
        <source>sand</source>
        <translation>arena</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="81"/>
        <source>haze</source>
        <translation>calima</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="82"/>
        <source>spray</source>
        <translation>rociones</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="83"/>
        <source>dust or sand whirls</source>
        <translation>remolinos de polvo o arena</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="84"/>
        <source>squalls</source>
        <translation>turbonadas</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="85"/>
        <source>funnel cloud</source>
        <translation>nube embudo</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="86"/>
        <source>sandstorm</source>
        <translation>tempestad de arena</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="87"/>
        <source>duststorm</source>
        <translation>tempestad de polvo</translation>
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
        <translation>Calma</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="151"/>
        <source>Variable direction at %1 %2</source>
        <translation>Dirección variable a %1 %2</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="153"/>
        <source>From %1° true at %2 %3</source>
        <translation>Del %1° verdadero a %2 %3</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="155"/>
        <source>, gusting to %1 %2</source>
        <translation>, ráfagas de %1 %2</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="168"/>
        <source>Varying from %1° to %2° true</source>
        <translation>Variable del %1° al %2° verdadero</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="176"/>
        <location filename="../../presentation/metar.cpp" line="194"/>
        <source>10 km or more</source>
        <translation>10 km o más</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="177"/>
        <source>No significant weather</source>
        <translation>Sin fenómenos significativos</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="179"/>
        <source>No clouds below 5000 ft or the higher minimum sector altitude; no cumulonimbus or towering cumulus</source>
        <translation>Sin nubes por debajo de 5000 ft o de la altitud mínima de sector más alta; sin cumulonimbos ni cúmulos en torre</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="196"/>
        <source>Less than 50 m</source>
        <translation>Menos de 50 m</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="198"/>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="204"/>
        <source>%1 %2 statute miles</source>
        <translation>%1 %2 millas terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="221"/>
        <source>Less than %1 statute miles</source>
        <translation>Menos de %1 millas terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="223"/>
        <source>More than %1 statute miles</source>
        <translation>Más de %1 millas terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="225"/>
        <source>%1 statute miles</source>
        <translation>%1 millas terrestres</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="238"/>
        <source>%1, height unavailable</source>
        <translation>%1, altura no disponible</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="240"/>
        <source>%1 below 100 ft above ground</source>
        <translation>%1 por debajo de 100 ft sobre el suelo</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="242"/>
        <source>%1 at %2 ft above ground</source>
        <translation>%1 a %2 ft sobre el suelo</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="245"/>
        <source> (cumulonimbus)</source>
        <translation> (cumulonimbos)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="247"/>
        <source> (towering cumulus)</source>
        <translation> (cúmulos en torre)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="255"/>
        <source>Clear sky</source>
        <translation>Cielo despejado</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="257"/>
        <source>No clouds detected below 12000 ft</source>
        <translation>No se detectan nubes por debajo de 12000 ft</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="259"/>
        <source>No clouds detected</source>
        <translation>No se detectan nubes</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="261"/>
        <source>No significant clouds</source>
        <translation>Sin nubes significativas</translation>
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
        <translation>Observado</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="333"/>
        <source>Day %1 of the month, %2:%3 UTC</source>
        <translation>Día %1 del mes, %2:%3 UTC</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="335"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="335"/>
        <source>Automated observation</source>
        <translation>Observación automática</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="336"/>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="337"/>
        <source>Wind direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="338"/>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="339"/>
        <source>Weather</source>
        <translation>Tiempo presente</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="340"/>
        <source>Clouds</source>
        <translation>Nubes</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="341"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="342"/>
        <source>Dew point</source>
        <translation>Punto de rocío</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="343"/>
        <source>Altimeter (QNH)</source>
        <translation>Altímetro (QNH)</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="350"/>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="360"/>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="379"/>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="383"/>
        <source>light %1</source>
        <translation>%1 débil</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="385"/>
        <source>heavy %1</source>
        <translation>%1 fuerte</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="391"/>
        <source>thunderstorm with %1</source>
        <translation>tormenta con %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="394"/>
        <source>thunderstorm</source>
        <translation>tormenta</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="396"/>
        <source>showers</source>
        <translation>chubascos</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="396"/>
        <source>showers of %1</source>
        <translation>chubascos de %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="398"/>
        <source>freezing %1</source>
        <translation>%1 engelante</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="400"/>
        <source>shallow %1</source>
        <translation>%1 baja</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="402"/>
        <source>partial %1</source>
        <translation>%1 parcial</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="404"/>
        <source>patches of %1</source>
        <translation>bancos de %1</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="406"/>
        <source>low drifting %1</source>
        <translation>%1 levantada a poca altura</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="408"/>
        <source>blowing %1</source>
        <translation>%1 levantada</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="414"/>
        <source>%1 in the vicinity</source>
        <translation>%1 en las proximidades</translation>
    </message>
    <message>
        <location filename="../../presentation/metar.cpp" line="416"/>
        <source>tornado or waterspout</source>
        <translation>tornado o tromba marina</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="378"/>
        <source>Custom point</source>
        <translation>Punto personalizado</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="383"/>
        <source>Create COORD point</source>
        <translation>Crear punto COORD</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="534"/>
        <source>Map zoom in</source>
        <translation>Acercar el mapa</translation>
    </message>
    <message>
        <location filename="../../qml/map/Navigation.qml" line="541"/>
        <source>Map zoom out</source>
        <translation>Alejar el mapa</translation>
    </message>
</context>
<context>
    <name>NetLoader</name>
    <message>
        <location filename="../../database/netloader.cpp" line="64"/>
        <location filename="../../database/netloader.cpp" line="113"/>
        <location filename="../../database/netloader.cpp" line="133"/>
        <source>ERROR: cannot write databasefile</source>
        <translation>ERROR: no se puede escribir el archivo de la base de datos</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="81"/>
        <source>Downloading database:</source>
        <translation>Descargando la base de datos:</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="83"/>
        <source>Downloading database: %1 MB</source>
        <translation>Descargando la base de datos: %1 MB</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="119"/>
        <source>ERROR: cannot download database</source>
        <translation>ERROR: no se puede descargar la base de datos</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="124"/>
        <source>Writing database file...</source>
        <translation>Escribiendo el archivo de la base de datos...</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="128"/>
        <location filename="../../database/netloader.cpp" line="146"/>
        <source>ERROR: cannot load database file!</source>
        <translation>ERROR: ¡no se puede cargar el archivo de la base de datos!</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="139"/>
        <source>Loading database...</source>
        <translation>Cargando la base de datos...</translation>
    </message>
    <message>
        <location filename="../../database/netloader.cpp" line="146"/>
        <source>Database successfully downloaded!</source>
        <translation>¡Base de datos descargada!</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <location filename="../../flightplan/planfile.cpp" line="201"/>
        <source>This flight plan has %1 waypoints, more than the %2 a plan may have.</source>
        <translation>Este plan de vuelo tiene %1 puntos de ruta, más de los %2 que admite un plan.</translation>
    </message>
    <message>
        <location filename="../../flightplan/planfile.cpp" line="296"/>
        <source>Invalid position %1, %2 of point %3 at line %4!</source>
        <translation>Posición %1, %2 no válida del punto %3 en la línea %4.</translation>
    </message>
</context>
<context>
    <name>Point</name>
    <message>
        <location filename="../../items/point.cpp" line="32"/>
        <source>Region %1</source>
        <translation>Región %1</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="34"/>
        <source>enroute</source>
        <translation>en ruta</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="34"/>
        <source>attached to %1</source>
        <translation>asociado a %1</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="261"/>
        <source>ARC Center Fix Waypoint</source>
        <translation>Centro de arco como punto de ruta</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="262"/>
        <source>Combined Named Intersection and RNAV</source>
        <translation>Intersección con nombre y punto RNAV combinados</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="263"/>
        <source>Unnamed Charted Intersection</source>
        <translation>Intersección publicada sin nombre</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="264"/>
        <source>Middle Marker as Waypoint</source>
        <translation>Radiobaliza intermedia como punto de ruta</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="265"/>
        <source>NDB Navaid as Waypoint</source>
        <translation>NDB como punto de ruta</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="266"/>
        <source>Outer Marker as Waypoint</source>
        <translation>Radiobaliza exterior como punto de ruta</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="267"/>
        <source>Named Intersection</source>
        <translation>Intersección con nombre</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="268"/>
        <source>RNAV Waypoint</source>
        <translation>Punto de ruta RNAV</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="271"/>
        <source>Final Approach Fix</source>
        <translation>Fijo de aproximación final</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="272"/>
        <source>Initial and Final Approach Fix</source>
        <translation>Fijo de aproximación inicial y final</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="273"/>
        <source>Final Approach Course Fix</source>
        <translation>Fijo del curso de aproximación final</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="274"/>
        <source>Intermediate Approach Fix</source>
        <translation>Fijo de aproximación intermedia</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="275"/>
        <source>Off-Route Intersection</source>
        <translation>Intersección fuera de ruta</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="276"/>
        <source>Initial Approach Fix</source>
        <translation>Fijo de aproximación inicial</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="277"/>
        <source>Final Approach Course Fix at Initial Approach Fix</source>
        <translation>Fijo del curso de aproximación final en el fijo de aproximación inicial</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="278"/>
        <source>Final Approach Course Fix at Intermediate Approach Fix</source>
        <translation>Fijo del curso de aproximación final en el fijo de aproximación intermedia</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="279"/>
        <source>Missed Approach Fix</source>
        <translation>Fijo de aproximación frustrada</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="280"/>
        <source>Initial Approach Fix and Missed Approach Fix</source>
        <translation>Fijo de aproximación inicial y de aproximación frustrada</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="281"/>
        <source>Oceanic Entry/Exit Waypoint</source>
        <translation>Punto de entrada/salida oceánica</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="282"/>
        <source>Unnamed Stepdown Fix</source>
        <translation>Fijo de descenso escalonado sin nombre</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="283"/>
        <source>Named Stepdown Fix</source>
        <translation>Fijo de descenso escalonado con nombre</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="284"/>
        <source>FIR/UIR or Controlled Airspace Intersection</source>
        <translation>Intersección con límite FIR/UIR o de espacio aéreo controlado</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="285"/>
        <source>Latitude/Longitude Intersection Full Degree of Latitude</source>
        <translation>Punto de latitud/longitud, grado entero de latitud</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="286"/>
        <source>Latitude/Longitude Intersection Half Degree of Latitude</source>
        <translation>Punto de latitud/longitud, medio grado de latitud</translation>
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
        <translation>Aproximación</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="292"/>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="327"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="330"/>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="331"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="332"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="334"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="336"/>
        <source>FIX type</source>
        <translation>Tipo de FIX</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="337"/>
        <source>Terminal</source>
        <translation>Aeródromo</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="337"/>
        <source>enroute (no terminal)</source>
        <translation>en ruta (sin aeródromo)</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="339"/>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="340"/>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="358"/>
        <source>Attached %1 procedure</source>
        <translation>Procedimiento %1 asociado</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="375"/>
        <source>to %1 %2 (%3 %4)</source>
        <translation>hacia %1 %2 (%3 %4)</translation>
    </message>
    <message>
        <location filename="../../items/point.cpp" line="376"/>
        <source>from %1 %2 (%3 %4)</source>
        <translation>desde %1 %2 (%3 %4)</translation>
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
        <translation>Información de %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="27"/>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="32"/>
        <source>Fit to zoom</source>
        <translation>Ajustar el zoom</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="42"/>
        <source>METAR</source>
        <translation>METAR</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="47"/>
        <source>Runways</source>
        <translation>Pistas</translation>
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
        <translation>Plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="67"/>
        <source>Add %1 to route</source>
        <translation>Añadir %1 a la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="73"/>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="79"/>
        <source>Start with %1</source>
        <translation>Empezar en %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/PointContextMenu.qml" line="85"/>
        <source>End with %1</source>
        <translation>Terminar en %1</translation>
    </message>
</context>
<context>
    <name>PointPanel</name>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="12"/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="53"/>
        <source>Search (min 2 chars)...</source>
        <translation>Buscar (mín. 2 caracteres)...</translation>
    </message>
    <message>
        <location filename="../../qml/panel/PointPanel.qml" line="64"/>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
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
        <translation>puntos filtrados</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="31"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="160"/>
        <source>Please choose path to export flight plans</source>
        <translation>Elija la carpeta de exportación de los planes de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="177"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="180"/>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="321"/>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="183"/>
        <source>X-Plane</source>
        <translation>X-Plane</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="186"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="201"/>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="207"/>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="219"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="232"/>
        <source>Default transition altitude</source>
        <translation>Altitud de transición predeterminada</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="251"/>
        <source>User interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="257"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="263"/>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="273"/>
        <source>Restart the application to apply the language change.</source>
        <translation>Reinicie la aplicación para aplicar el cambio de idioma.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="277"/>
        <source>Dark mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="283"/>
        <source>Automatic (depends on map theme)</source>
        <translation>Automático (según el tema del mapa)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="283"/>
        <source>Always disabled</source>
        <translation>Siempre desactivado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="284"/>
        <source>Always enabled</source>
        <translation>Siempre activado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="292"/>
        <source>Personal details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="297"/>
        <source>These details are used in some file export formats.</source>
        <translation>Estos datos se usan en algunos formatos de exportación.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="304"/>
        <source>Pilot name (PIC)</source>
        <translation>Comandante (PIC)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="311"/>
        <source>Company name</source>
        <translation>Compañía</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="327"/>
        <source>Airport detail</source>
        <translation>Detalle de aeropuertos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="334"/>
        <source>Full detail</source>
        <translation>Completo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="334"/>
        <source>Limited detail</source>
        <translation>Reducido</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="338"/>
        <source>(restart required)</source>
        <translation>(requiere reiniciar)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="345"/>
        <source>In &apos;Limited Detail&apos; mode the application does not 
load ground paintings, taxiways signs, nor startup 
locations, in order to reduce startup time.</source>
        <translation>En el modo «Reducido» la aplicación no carga las marcas 
en el suelo, los letreros de las calles de rodaje ni los 
puestos de estacionamiento, para arrancar más rápido.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="352"/>
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="372"/>
        <source>Navigation database</source>
        <translation>Base de datos de navegación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="377"/>
        <source>To select the navigation database, please go to the dedicated
&apos;Select navigation database&apos; dialog from the &apos;Edit&apos; menu, or open
it with the button bellow.</source>
        <translation>Para elegir la base de datos de navegación, use la ventana
«Elegir la base de datos de navegación» del menú «Edición»,
o ábrala con el botón de abajo.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="381"/>
        <source>Select navigation database</source>
        <translation>Elegir la base de datos de navegación</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="390"/>
        <source>Flight plan export</source>
        <translation>Exportación del plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="397"/>
        <source>Add direct (DCT/DRCT) to exported route</source>
        <translation>Añadir directos (DCT/DRCT) a la ruta exportada</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="402"/>
        <source>Default export format</source>
        <translation>Formato de exportación predeterminado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="415"/>
        <source>Export to FMS directory (in &lt;tt&gt;&amp;lt;X-Plane&amp;gt;/Output/FMS plans&lt;/tt&gt;)</source>
        <translation>Exportar a la carpeta FMS (&lt;tt&gt;&amp;lt;X-Plane&amp;gt;/Output/FMS plans&lt;/tt&gt;)</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="422"/>
        <source>Export to custom directory</source>
        <translation>Exportar a una carpeta personalizada</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="433"/>
        <source>Directory to export flight plans</source>
        <translation>Carpeta de exportación de los planes de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="439"/>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="447"/>
        <source>Plane tracking</source>
        <translation>Seguimiento del avión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="453"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="459"/>
        <source>Host name or IP</source>
        <translation>Nombre de host o IP</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="463"/>
        <source>Leave empty if X-Plane is running
on this machine.</source>
        <translation>Déjelo vacío si X-Plane se ejecuta
en este equipo.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="466"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="472"/>
        <source>Port to connect</source>
        <translation>Puerto de conexión</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="476"/>
        <source>Leave empty if you are running
X-Plane 11 or 12.</source>
        <translation>Déjelo vacío si usa
X-Plane 11 o 12.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="484"/>
        <source>Software update</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="492"/>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="497"/>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="504"/>
        <source>Analysis</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="511"/>
        <source>Share anonymous information about usage</source>
        <translation>Compartir datos de uso anónimos</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="520"/>
        <source>Help to us to improve %1 by sending anonymous
information about your usage of the aplication.</source>
        <translation>Ayúdenos a mejorar %1 enviando información
anónima sobre su uso de la aplicación.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="526"/>
        <source>Reset preferences</source>
        <translation>Restablecer preferencias</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="531"/>
        <source>Restore preferences to factory defaults, all user settings will
be lost. These operations cannot be reverted!</source>
        <translation>Restablece las preferencias de fábrica; se perderán todos los ajustes
del usuario. ¡Estas operaciones no se pueden deshacer!</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="536"/>
        <source>Reset airplanes</source>
        <translation>Restablecer aviones</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="541"/>
        <source>Reset all preferences and quit</source>
        <translation>Restablecer todo y salir</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/PreferencesDialog.qml" line="555"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PrintManager</name>
    <message>
        <location filename="../../flightplan/printmanager.cpp" line="230"/>
        <source>The PDF briefing could not be written</source>
        <translation>No se pudo escribir el briefing en PDF</translation>
    </message>
</context>
<context>
    <name>Procedure</name>
    <message>
        <location filename="../../items/procedure.cpp" line="104"/>
        <source>Unknown procedure type</source>
        <translation>Tipo de procedimiento desconocido</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="596"/>
        <location filename="../../items/procedure.cpp" line="636"/>
        <source>Transition %1</source>
        <translation>Transición %1</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="604"/>
        <source>Missed approach:</source>
        <translation>Aproximación frustrada:</translation>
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
        <translation>Aeródromo</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="620"/>
        <source>Records</source>
        <translation>Tramos</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="623"/>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="626"/>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="634"/>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location filename="../../items/procedure.cpp" line="645"/>
        <source>Missed approach</source>
        <translation>Aproximación frustrada</translation>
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
        <translation>Sin procedimiento</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="21"/>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="21"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="28"/>
        <source>Insert transition...</source>
        <translation>Insertar transición...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="50"/>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ProcedureContextMenu.qml" line="56"/>
        <source>Change procedure</source>
        <translation>Cambiar de procedimiento</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <location filename="../../utility/wholefile.cpp" line="16"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="45"/>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Este archivo no es un documento XML, no se puede abrir.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="54"/>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Este archivo se generó con %1, no se puede abrir.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="58"/>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Este archivo se generó con la versión incompatible %1, no se puede abrir.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="71"/>
        <source>End of document was expected at line %1</source>
        <translation>Se esperaba el final del documento en la línea %1</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="82"/>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Error: se esperaba el elemento de inicio &lt;%1&gt; en la línea %2.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="91"/>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Error: se esperaba el elemento de cierre &lt;/%1&gt; en la línea %2.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="106"/>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Número de entradas %1 no válido para el elemento &lt;%2&gt; en la línea %3.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="138"/>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Error en la línea %2: se esperaba texto y se obtuvo %1.</translation>
    </message>
    <message>
        <location filename="../../utility/xmlstreamreader.cpp" line="148"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="160"/>
        <location filename="../../utility/xmlstreamreader.cpp" line="175"/>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Error en la línea %2: se esperaba un entero y se obtuvo %1.</translation>
    </message>
    <message>
        <location filename="../../items/region.cpp" line="32"/>
        <source>Unknown region</source>
        <translation>Región desconocida</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <location filename="../../items/record.cpp" line="301"/>
        <source>Unknown record type</source>
        <translation>Tipo de tramo desconocido</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="362"/>
        <source>left</source>
        <translation>por la izquierda</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="364"/>
        <source>right</source>
        <translation>por la derecha</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="366"/>
        <source>either</source>
        <translation>por cualquier lado</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="382"/>
        <source>Initial fix %1</source>
        <translation>Fijo inicial %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="384"/>
        <source>Track to fix %1</source>
        <translation>Derrota al fijo %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="386"/>
        <source>Course %1 to fix %2</source>
        <translation>Curso %1 al fijo %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="388"/>
        <source>Direct to fix %1</source>
        <translation>Directo al fijo %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="390"/>
        <source>Fix %1 course %2 to an altitude</source>
        <translation>Desde el fijo %1, curso %2 hasta una altitud</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="392"/>
        <source>Track %1 from fix %2 from to distance %3</source>
        <translation>Derrota %1 desde el fijo %2 durante una distancia de %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="394"/>
        <source>Track %1 from fix %2 to DME %3 distance %4</source>
        <translation>Derrota %1 desde el fijo %2 hasta DME %3 a %4</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="397"/>
        <source>From fix %1 heading %2 to a manual termination</source>
        <translation>Desde el fijo %1, rumbo %2 hasta terminación manual</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="399"/>
        <source>Course %1 to an altitude</source>
        <translation>Curso %1 hasta una altitud</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="401"/>
        <source>Course %1 to DME %2 distance %3</source>
        <translation>Curso %1 hasta DME %2 a %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="403"/>
        <source>Course %1 to an intercept</source>
        <translation>Curso %1 hasta interceptar</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="405"/>
        <source>Course %1 to VOR %2 radial %3 termination</source>
        <translation>Curso %1 hasta el radial %3 del VOR %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="407"/>
        <source>Constant radius %1 arc center %2 to fix %3</source>
        <translation>Arco de radio constante %1 con centro en %2 hasta el fijo %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="409"/>
        <source>Arc radius center %1 to fix %2</source>
        <translation>Arco DME con centro en %1 hasta el fijo %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="411"/>
        <source>Heading %1 to an altitude termination</source>
        <translation>Rumbo %1 hasta una altitud</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="413"/>
        <source>Heading %1 to DME %2 distance %3 termination</source>
        <translation>Rumbo %1 hasta DME %2 a %3</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="415"/>
        <source>Heading %1 to an intercept</source>
        <translation>Rumbo %1 hasta interceptar</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="417"/>
        <source>Heading %1 to a manual termination</source>
        <translation>Rumbo %1 hasta terminación manual</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="419"/>
        <source>Heading %1 to VOR %2 radial %3 termination</source>
        <translation>Rumbo %1 hasta el radial %3 del VOR %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="421"/>
        <source>045/180 procedure from %1 heading %2 turn %3 %4 (%5 each)</source>
        <translation>Viraje reglamentario 045/180 desde %1, rumbo %2, viraje %3 a %4 (%5 cada tramo)</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="424"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), altitude termination</source>
        <translation>Circuito de hipódromo, curso %1, inversión %2 a %3 (%4 cada tramo), hasta una altitud</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="427"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), single circuit terminating at fix %5</source>
        <translation>Circuito de hipódromo, curso %1, inversión %2 a %3 (%4 cada tramo), un solo circuito hasta el fijo %5</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="430"/>
        <source>Racetrack course %1 reversal %2 %3 (%4 each), manual termination</source>
        <translation>Circuito de hipódromo, curso %1, inversión %2 a %3 (%4 cada tramo), hasta terminación manual</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="433"/>
        <source>Unknown record termination</source>
        <translation>Terminación de tramo desconocida</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="443"/>
        <source>at or above %1</source>
        <translation>a %1 o superior</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="445"/>
        <source>at or below %1</source>
        <translation>a %1 o inferior</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="447"/>
        <source>at %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="449"/>
        <source>at or above %1 to at or below %2</source>
        <translation>entre %1 o superior y %2 o inferior</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="452"/>
        <source>at or above %2</source>
        <translation>a %2 o superior</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="454"/>
        <source>at %1, glide slope FAF altitude at %2</source>
        <translation>a %1, altitud del FAF en la senda de planeo a %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="456"/>
        <source>at or above %1, glide slope FAF altitude at %2</source>
        <translation>a %1 o superior, altitud del FAF en la senda de planeo a %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="458"/>
        <source>at %1, glide slope FACF altitude at %2</source>
        <translation>a %1, altitud del FACF en la senda de planeo a %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="460"/>
        <source>at or above %1, glide slope FACF altitude at %2</source>
        <translation>a %1 o superior, altitud del FACF en la senda de planeo a %2</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="462"/>
        <source>at or above %1 for stepdown fix in final approach</source>
        <translation>a %1 o superior para el fijo de descenso escalonado en aproximación final</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="464"/>
        <source>Unknown record altitude description</source>
        <translation>Restricción de altitud desconocida</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="470"/>
        <source>limited to %1kts</source>
        <translation>limitado a %1kts</translation>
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
        <translation>sobrevuelo</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="488"/>
        <source>stepdown</source>
        <translation>descenso escalonado</translation>
    </message>
    <message>
        <location filename="../../items/record.cpp" line="490"/>
        <source>holding</source>
        <translation>espera</translation>
    </message>
</context>
<context>
    <name>RouteContextMenu</name>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="8"/>
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="11"/>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="17"/>
        <source>Compute IAS/alt</source>
        <translation>Calcular IAS/alt.</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="28"/>
        <source>Clear route</source>
        <translation>Borrar la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="34"/>
        <source>Reverse route</source>
        <translation>Invertir la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteContextMenu.qml" line="41"/>
        <source>Fit to zoom</source>
        <translation>Ajustar el zoom</translation>
    </message>
</context>
<context>
    <name>RouteMenu</name>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="6"/>
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="33"/>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="38"/>
        <source>Add point to the route</source>
        <translation>Añadir el punto a la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="44"/>
        <source>Start with point</source>
        <translation>Empezar en el punto</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="49"/>
        <source>End with point</source>
        <translation>Terminar en el punto</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="54"/>
        <source>Remove point from route</source>
        <translation>Quitar el punto de la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="60"/>
        <source>Add or remove point</source>
        <translation>Añadir o quitar el punto</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="67"/>
        <source>Compute altitudes and speeds</source>
        <translation>Calcular altitudes y velocidades</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="73"/>
        <source>Autocompute on waypoint change</source>
        <translation>Recalcular al cambiar la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="79"/>
        <source>Information for point</source>
        <translation>Información del punto</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="85"/>
        <source>Information for waypoint</source>
        <translation>Información del punto de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="91"/>
        <source>Edit the current waypoint</source>
        <translation>Editar el punto de ruta actual</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="98"/>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="103"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RouteMenu.qml" line="110"/>
        <source>Update oceanic tracks...</source>
        <translation>Actualizar las rutas oceánicas...</translation>
    </message>
</context>
<context>
    <name>Router</name>
    <message>
        <location filename="../../flightplan/router.cpp" line="22"/>
        <source>Navigation database changed. Please generate the route again.</source>
        <translation>La base de datos de navegación ha cambiado. Genere la ruta de nuevo.</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="141"/>
        <location filename="../../flightplan/router.cpp" line="152"/>
        <source>Routing interrupted</source>
        <translation>Cálculo de ruta interrumpido</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="145"/>
        <source>Routing done!</source>
        <translation>¡Cálculo de ruta terminado!</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="149"/>
        <source>Need two valid, different points for departure and arrival</source>
        <translation>Se necesitan dos puntos válidos y distintos para la salida y la llegada</translation>
    </message>
    <message>
        <location filename="../../flightplan/router.cpp" line="155"/>
        <source>No path found between departure and arrival</source>
        <translation>No se encontró ningún camino entre la salida y la llegada</translation>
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
        <translation>Pista %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="275"/>
        <source>Attached to %1</source>
        <translation>Asociada a %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="276"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="287"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="288"/>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="289"/>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="290"/>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="292"/>
        <source>Available thresholds</source>
        <translation>Umbrales disponibles</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="295"/>
        <source>heading %1</source>
        <translation>rumbo %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="299"/>
        <location filename="../../items/runway.cpp" line="314"/>
        <source>Instrument Landing System</source>
        <translation>Sistema de aterrizaje por instrumentos</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="326"/>
        <source>Procedures for %1</source>
        <translation>Procedimientos para %1</translation>
    </message>
    <message>
        <location filename="../../items/runway.cpp" line="335"/>
        <source>No %1</source>
        <translation>Ningún %1</translation>
    </message>
</context>
<context>
    <name>RunwayContextMenu</name>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="9"/>
        <source>Runway %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="12"/>
        <source>Show information</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <location filename="../../qml/menu/RunwayContextMenu.qml" line="17"/>
        <source>Fit to zoom</source>
        <translation>Ajustar el zoom</translation>
    </message>
</context>
<context>
    <name>Segment</name>
    <message>
        <location filename="../../items/segment.cpp" line="141"/>
        <source>LOW (Victor) enroute</source>
        <translation>En ruta inferior LOW (Victor)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="143"/>
        <source>HIGH (Jet) enroute</source>
        <translation>En ruta superior HIGH (Jet)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="145"/>
        <source>TRACK route</source>
        <translation>Ruta oceánica (TRACK)</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="147"/>
        <source>Procedure route</source>
        <translation>Ruta de procedimiento</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="149"/>
        <source>DRCT direct route</source>
        <translation>Ruta directa DRCT</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="159"/>
        <location filename="../../items/segment.cpp" line="186"/>
        <source>no restriction</source>
        <translation>sin restricción</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="161"/>
        <source>backward</source>
        <translation>sentido inverso</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="163"/>
        <source>forward</source>
        <translation>sentido directo</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="221"/>
        <source>Route %1</source>
        <translation>Aerovía %1</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="222"/>
        <source>Segment from %1 to %2</source>
        <translation>Segmento de %1 a %2</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="224"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="225"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="227"/>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="229"/>
        <source>Flight level</source>
        <translation>Niveles de vuelo</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="230"/>
        <source>Distance</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../../items/segment.cpp" line="233"/>
        <source>Start</source>
        <translation>Inicio</translation>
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
        <translation>Segmento %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="15"/>
        <source>Show information</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="20"/>
        <source>Fit to zoom</source>
        <translation>Ajustar el zoom</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="26"/>
        <source>First point %1</source>
        <translation>Primer punto %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="29"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="50"/>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="34"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="55"/>
        <source>Add to the route</source>
        <translation>Añadir a la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="40"/>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="61"/>
        <source>Remove from route</source>
        <translation>Quitar de la ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/SegmentContextMenu.qml" line="47"/>
        <source>Second point %1</source>
        <translation>Segundo punto %1</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdate</name>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="27"/>
        <source>Software update</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="155"/>
        <source>Checking for software updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="164"/>
        <source>New version %1 available (you are running version %2).</source>
        <translation>Nueva versión %1 disponible (usa la versión %2).</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="177"/>
        <source>You are already runnning the latest version %1.</source>
        <translation>Ya usa la última versión, %1.</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="181"/>
        <source>Cannot check for new version, error code %1</source>
        <translation>No se puede comprobar si hay una versión nueva, código de error %1</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="188"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="197"/>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <location filename="../../qml/app/SoftwareUpdate.qml" line="197"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>AIRAC %1 caducado</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="32"/>
        <source>→ get cycle %2 from </source>
        <translation>→ obtenga el ciclo %2 de </translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="89"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/SplashDialog.qml" line="96"/>
        <source>Loading ...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../../items/startup.cpp" line="70"/>
        <source>Unknown startup type</source>
        <translation>Tipo de puesto desconocido</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="77"/>
        <source>Unknown airplanes</source>
        <translation>Aviones desconocidos</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="114"/>
        <source>Startup location %1</source>
        <translation>Puesto de estacionamiento %1</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="116"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="117"/>
        <source>Airplanes</source>
        <translation>Aviones</translation>
    </message>
    <message>
        <location filename="../../items/startup.cpp" line="118"/>
        <source>Position</source>
        <translation>Posición</translation>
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
        <translation>Calle de rodaje</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="42"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="43"/>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <location filename="../../items/taxiname.cpp" line="44"/>
        <source>Wingspan</source>
        <translation>Envergadura</translation>
    </message>
</context>
<context>
    <name>Tracks</name>
    <message>
        <location filename="../../database/tracks.cpp" line="164"/>
        <source>Cannot download tracks: %1</source>
        <translation>No se pueden descargar las rutas oceánicas: %1</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="177"/>
        <source>Cannot read tracks: %1</source>
        <translation>No se pueden leer las rutas oceánicas: %1</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="182"/>
        <source>Cannot read tracks: expected a list of tracks.</source>
        <translation>No se pueden leer las rutas oceánicas: se esperaba una lista de rutas.</translation>
    </message>
    <message>
        <location filename="../../database/tracks.cpp" line="252"/>
        <source>Tracks not updated: the navigation database changed during the update.</source>
        <translation>Rutas oceánicas no actualizadas: la base de datos de navegación cambió durante la actualización.</translation>
    </message>
</context>
<context>
    <name>TracksUpdateDialog</name>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="9"/>
        <source>Oceanic tracks</source>
        <translation>Rutas oceánicas</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="17"/>
        <source>Updating tracks...</source>
        <translation>Actualizando las rutas oceánicas...</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="25"/>
        <source>Updated tracks:</source>
        <translation>Rutas actualizadas:</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/TracksUpdateDialog.qml" line="45"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TransitionContextMenu</name>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="10"/>
        <source>Transition %1</source>
        <translation>Transición %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="13"/>
        <source>Insert transition</source>
        <translation>Insertar la transición</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="19"/>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="24"/>
        <source>Show only %1</source>
        <translation>Mostrar solo %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="30"/>
        <source>Procedure %1</source>
        <translation>Procedimiento %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="33"/>
        <source>Show all transitions</source>
        <translation>Mostrar todas las transiciones</translation>
    </message>
    <message>
        <location filename="../../qml/menu/TransitionContextMenu.qml" line="38"/>
        <source>Fit to zoom</source>
        <translation>Ajustar el zoom</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="6"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="9"/>
        <source>Flight plan</source>
        <translation>Plan de vuelo</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="15"/>
        <source>Side panel</source>
        <translation>Panel lateral</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="22"/>
        <source>Previous info item</source>
        <translation>Información anterior</translation>
    </message>
    <message>
        <location filename="../../qml/menu/ViewMenu.qml" line="28"/>
        <source>Next info item</source>
        <translation>Información siguiente</translation>
    </message>
</context>
<context>
    <name>Waypoint</name>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="121"/>
        <source>Initial climb</source>
        <translation>Ascenso inicial</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="123"/>
        <source>Climb</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="125"/>
        <source>Cruise</source>
        <translation>Crucero</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="127"/>
        <source>Descent</source>
        <translation>Descenso</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="129"/>
        <source>Approach</source>
        <translation>Aproximación</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="139"/>
        <source>Top of climb (TOC)</source>
        <translation>Fin del ascenso (TOC)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="141"/>
        <source>Top of descent (TOD)</source>
        <translation>Inicio del descenso (TOD)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypoint.cpp" line="143"/>
        <source>Apogee (TOC/TOD)</source>
        <translation>Apogeo (TOC/TOD)</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Arrival %1</source>
        <translation>Llegada %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Departure %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="99"/>
        <source>Waypoint %1</source>
        <translation>Punto de ruta %1</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="106"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="110"/>
        <source>State</source>
        <translation>Fase</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="112"/>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="115"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="119"/>
        <source>Total time</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="121"/>
        <source>Destination</source>
        <translation>Hasta destino</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="124"/>
        <source>Fuel on board</source>
        <translation>Combustible a bordo</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="130"/>
        <source>Air temp.</source>
        <translation>Temp. aire</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="133"/>
        <source>Air press.</source>
        <translation>Presión aire</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="136"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="141"/>
        <source>More info</source>
        <translation>Más info</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="141"/>
        <source>for %1 %2</source>
        <translation>de %1 %2</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="154"/>
        <source>Next waypoint</source>
        <translation>Siguiente punto de ruta</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="155"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="157"/>
        <source>Airway</source>
        <translation>Aerovía</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="158"/>
        <source>Heading</source>
        <translation>Rumbo</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="159"/>
        <source>To next</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="161"/>
        <source>Next in</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="163"/>
        <source>Fly at</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="168"/>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../../flightplan/waypointtexts.cpp" line="170"/>
        <source>Vertical speed</source>
        <translation>Velocidad vertical</translation>
    </message>
</context>
<context>
    <name>WaypointContextMenu</name>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="15"/>
        <source>Waypoint %1</source>
        <translation>Punto de ruta %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="18"/>
        <source>%1 information</source>
        <translation>Información de %1</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="23"/>
        <source>Waypoint info</source>
        <translation>Info del punto de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="28"/>
        <source>Edit waypoint...</source>
        <translation>Editar el punto de ruta...</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="48"/>
        <source>Remove waypoint</source>
        <translation>Quitar el punto de ruta</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="54"/>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="60"/>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location filename="../../qml/menu/WaypointContextMenu.qml" line="66"/>
        <source>Duplicate waypoint</source>
        <translation>Duplicar el punto de ruta</translation>
    </message>
</context>
<context>
    <name>WaypointDelegateModel</name>
    <message>
        <location filename="../../qml/delegate/WaypointDelegateModel.qml" line="260"/>
        <source>No SID</source>
        <translation>Sin SID</translation>
    </message>
    <message>
        <location filename="../../qml/delegate/WaypointDelegateModel.qml" line="260"/>
        <source>No STAR</source>
        <translation>Sin STAR</translation>
    </message>
</context>
<context>
    <name>WaypointEditDialog</name>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="20"/>
        <source>Edit waypoint %1</source>
        <translation>Editar el punto de ruta %1</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="72"/>
        <source>Altitude and IAS cannot be modified as &apos;auto-compute&apos; is enabled.
</source>
        <translation>La altitud y la IAS no se pueden cambiar con el cálculo automático activado.
</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="72"/>
        <source>You can uncheck this feature in the &apos;Route&apos; menu.</source>
        <translation>Puede desactivarlo en el menú «Ruta».</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="76"/>
        <source>Edit altitude, IAS or comment for this waypoint. Empty the field 
</source>
        <translation>Edite la altitud, la IAS o el comentario de este punto de ruta. Vacíe el campo 
</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="76"/>
        <source>to clear the value.</source>
        <translation>para borrar el valor.</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="82"/>
        <source>Editable properties</source>
        <translation>Propiedades editables</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="88"/>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="94"/>
        <source>FL or ft</source>
        <translation>FL o ft</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="99"/>
        <source>Format 1500ft or FL300</source>
        <translation>Formato 1500ft o FL300</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="103"/>
        <source>IAS</source>
        <translation>IAS</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="109"/>
        <source>M or kts</source>
        <translation>M o kts</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="114"/>
        <source>Format 180kts or M0.78</source>
        <translation>Formato 180kts o M0.78</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="118"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="134"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../qml/dialog/WaypointEditDialog.qml" line="139"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WeatherKeyField</name>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="15"/>
        <source>Weather map API key</source>
        <translation>Clave API del mapa meteorológico</translation>
    </message>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="23"/>
        <source>32 hexadecimal characters</source>
        <translation>32 caracteres hexadecimales</translation>
    </message>
    <message>
        <location filename="../../qml/map/WeatherKeyField.qml" line="31"/>
        <source>Not a valid key</source>
        <translation>Clave no válida</translation>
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
<context>
    <name>XpLoader</name>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="87"/>
        <source>Loading fix points:</source>
        <translation>Cargando puntos fijos:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="117"/>
        <source>Loading nav points:</source>
        <translation>Cargando radioayudas:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="160"/>
        <source>Loading segments:</source>
        <translation>Cargando segmentos:</translation>
    </message>
    <message>
        <location filename="../../database/xploadernavdata.cpp" line="202"/>
        <source>Loading user fix points:</source>
        <translation>Cargando puntos de usuario:</translation>
    </message>
    <message>
        <location filename="../../database/xploaderapt.cpp" line="277"/>
        <source>Loading airports:</source>
        <translation>Cargando aeropuertos:</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="163"/>
        <source>Loading tracks...</source>
        <translation>Cargando rutas oceánicas...</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="167"/>
        <source>WARNING: incoherent data cycles among FIX/NAV/AWY files!</source>
        <translation>AVISO: ¡ciclos de datos incoherentes entre los archivos FIX/NAV/AWY!</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="173"/>
        <source>ERROR: FAACIFP cannot be loaded as of now!
Please uncheck custom data.</source>
        <translation>ERROR: ¡FAACIFP no se puede cargar por ahora!
Desmarque los datos personalizados.</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="175"/>
        <source>ERROR: no valid X-Plane installation 
at given path!</source>
        <translation>ERROR: ¡no hay una instalación válida de X-Plane 
en la ruta indicada!</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="180"/>
        <source>Compressing database...</source>
        <translation>Comprimiendo la base de datos...</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="182"/>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location filename="../../database/xploader.cpp" line="184"/>
        <source>ERROR: cannot write databasefile</source>
        <translation>ERROR: no se puede escribir el archivo de la base de datos</translation>
    </message>
</context>
</TS>
