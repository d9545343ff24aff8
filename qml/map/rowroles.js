.pragma library
// A layer's delegate reads its row's roles by name only: its menu gets them
// as one object. A role given a number in `writes` goes back to the model
// through setData when the menu assigns it.
function of(values, model, row, writes) {
    var roles = {}
    Object.keys(values).forEach(function (name) {
        if (writes && writes[name] !== undefined) {
            Object.defineProperty(roles, name, {
                enumerable: true,
                get: function () { return values[name] },
                set: function (value) { model.setData(model.index(row, 0), value, writes[name]) }
            })
        } else {
            roles[name] = values[name]
        }
    })
    return roles
}
