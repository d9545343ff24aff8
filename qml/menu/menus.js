// Entries made by an instantiator stay its own: a menu lets them go
// without destroying them.
function release(menu, object) {
    for (var i = 0; i < menu.count; ++i) {
        if (menu.itemAt(i) === object) {
            menu.takeItem(i)
            return
        }
    }
}
