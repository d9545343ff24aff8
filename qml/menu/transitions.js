// Inserting a transition may reset the plan model and with it the row and
// the menu that called: after the first call only the arguments and the
// services taken beforehand are used.
function insert(procedureUid, transition) {
    var terminal = flightplan.terminal
    var selection = ism
    var procedures = procedureManager
    var row = terminal.addTransition(procedureUid, transition)
    selection.selectFromRoute(row)
    procedures.removeTransition(transition)
}
