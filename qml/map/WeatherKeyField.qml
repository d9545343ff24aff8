import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings as Labs

// Entry of the weather service's key for the preferences' "Map" tab: stored
// in the settings, never shown in clear.
ColumnLayout {
    id: keyField

    property alias field: field
    readonly property bool valid: field.text === "" || /^[0-9A-Fa-f]{32}$/.test(field.text)

    Label {
        text: qsTr("Weather map API key")
    }
    TextField {
        id: field
        objectName: "weatherApiKeyField"
        Layout.fillWidth: true
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        placeholderText: qsTr("32 hexadecimal characters")
        text: stored.weatherApiKey
        // Stored at once: a weather map switched on next reads it.
        onTextEdited: stored.setValue("weatherApiKey", text)
    }
    Label {
        objectName: "weatherApiKeyHint"
        visible: !keyField.valid
        text: qsTr("Not a valid key")
    }

    Labs.Settings {
        id: stored
        category: "map"
        property string weatherApiKey: settings.defaultValue("map/weatherApiKey")
    }
}
