import QtQuick

Item {
    property string cycle
    property string position

    function message(text, error) {}
}
