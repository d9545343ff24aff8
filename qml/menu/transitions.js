// Inserting a transition may reset the plan model and with it the row and
// the menu that called: only the arguments are used after the first call.
function insert(procedureUid, transition) {
    var row = flightplan.terminal.addTransition(procedureUid, transition)
    ism.selectFromRoute(row)
    procedureManager.removeTransition(transition)
}
