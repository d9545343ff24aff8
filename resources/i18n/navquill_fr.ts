<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>This file is not an XML document, it can not be opened!</source>
        <translation>Ce fichier n'est pas un document XML, il ne peut pas être ouvert !</translation>
    </message>
    <message>
        <source>This file has been generated with %1, it can not be opened!</source>
        <translation>Ce fichier a été créé avec %1, il ne peut pas être ouvert !</translation>
    </message>
    <message>
        <source>This file has been generated with incompatible version %1, it can not be opened!</source>
        <translation>Ce fichier a été créé avec la version incompatible %1, il ne peut pas être ouvert !</translation>
    </message>
    <message>
        <source>End of document was expected at line %1</source>
        <translation>La fin du document était attendue à la ligne %1</translation>
    </message>
    <message>
        <source>Error expecting &lt;%1&gt; start element at line %2!</source>
        <translation>Erreur : élément de début &lt;%1&gt; attendu à la ligne %2 !</translation>
    </message>
    <message>
        <source>Error expecting &lt;/%1&gt; end element at line %2!</source>
        <translation>Erreur : élément de fin &lt;/%1&gt; attendu à la ligne %2 !</translation>
    </message>
    <message>
        <source>Invalid list count %1 for element &lt;%2&gt; at line %3!</source>
        <translation>Nombre d'entrées %1 invalide pour l'élément &lt;%2&gt; à la ligne %3 !</translation>
    </message>
    <message>
        <source>Error at line %2 expecting string got %1!</source>
        <translation>Erreur à la ligne %2 : texte attendu, %1 trouvé !</translation>
    </message>
    <message>
        <source>Error at line %2 expecting integer got %1!</source>
        <translation>Erreur à la ligne %2 : entier attendu, %1 trouvé !</translation>
    </message>
</context>
</TS>
