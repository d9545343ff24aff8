.pragma library

// A tiny X-Plane installation: airports with a runway, a taxiway and a
// boundary each, a VOR between them and one airway, of data cycle `cycle`.

function header(cycle, kind) {
    return "I\n1101 Version - data cycle " + cycle + ", build 20230101, metadata " + kind + ". Generated for tests.\n\n"
}

function airport(code, lat, lon) {
    function at(dlat, dlon) {
        return (lat + dlat).toFixed(8) + " " + (lon + dlon).toFixed(8)
    }
    return "1     500 0 0 " + code + " Airport " + code + "\n"
            + "100 45.00 1 0 0.25 1 3 0 09 " + at(0, -0.02) + " 0 0 3 2 1 0 27 " + at(0, 0.02) + " 0 0 3 2 1 0\n"
            + "110 1 0.25 0.00 Apron\n111 " + at(0.001, 0) + "\n111 " + at(0.001, 0.01) + "\n113 " + at(0.002, 0) + "\n"
            + "130 Boundary\n111 " + at(-0.01, -0.03) + "\n111 " + at(-0.01, 0.03) + "\n113 " + at(0.01, 0) + "\n"
}

function write(helper, root, cycle) {
    helper.writeText(root + "/Resources/default scenery/default apt dat/Earth nav data/apt.dat",
                     "I\n1100 Generated for tests\n\n" + airport("LFAA", 45.0, 0.0) + airport("LFBB", 45.0, 6.0)
                     + airport("LFPG", 49.0, 2.5) + "99\n")
    var data = root + "/Resources/default data"
    helper.writeText(data + "/earth_fix.dat", header(cycle, "FixXP1101") + " 46.000000000    3.000000000 ZULU1 ENRT LF 87\n99\n")
    helper.writeText(data + "/earth_nav.dat", header(cycle, "NavXP1150")
                     + "3  45.10000000    3.00000000    500 11630 130      0.0 MID  ENRT LF MIDDLE VOR/DME\n99\n")
    helper.writeText(data + "/earth_awy.dat", header(cycle, "AwyXP1101") + "MID LF 3 ZULU1 LF 11 N 1 050 460 UN1\n99\n")
    return root
}
