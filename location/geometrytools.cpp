/*
 * Turns geographic paths into points along great circles, and plane points into hit tests and
 * triangles. The geographic half works in degrees: paths are filtered, densified along great
 * circles, then either cut at the 180 degree meridian or given continuous longitudes for
 * projecting. The plane half measures distances, cuts a line into dashes and builds triangles for
 * strokes and fills. Each dash is itself a line, so it can be passed to the stroke builder.
 * Nothing is kept between calls, and the triangle builders append three points per triangle to the
 * caller's list, so several shapes can share one list.
 */
#include "location/geometrytools.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
struct Vector3
{
    double x, y, z;
};

// Point on the unit sphere: x points to latitude 0, longitude 0, and z to the north pole.
Vector3 toVector(const QGeoCoordinate& c)
{
    const double lat = qDegreesToRadians(c.latitude());
    const double lon = qDegreesToRadians(c.longitude());
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// The vector need not have length 1, as atan2 uses ratios only. The results stay within [-90, 90]
// and [-180, 180], the ranges QGeoCoordinate accepts.
QGeoCoordinate toCoordinate(const Vector3& v)
{
    return QGeoCoordinate(qRadiansToDegrees(std::atan2(v.z, std::hypot(v.x, v.y))), qRadiansToDegrees(std::atan2(v.y, v.x)));
}

// Twice the signed area of triangle abc, positive when c lies on the side from +x towards +y:
// (0,0), (1,0), (0,1) gives 1.
double cross(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// A zero vector stays zero instead of dividing by 0; strokeTriangles tests for that.
QPointF unit(const QPointF& v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}
} // namespace

QList<QGeoCoordinate> GeometryTools::greatCircle(const QGeoCoordinate& a, const QGeoCoordinate& b, double maximumStepDegrees)
{
    const Vector3 va = toVector(a);
    const Vector3 vb = toVector(b);
    // Rounding can push the product just past 1, where acos gives NaN.
    const double dot = std::clamp(va.x * vb.x + va.y * vb.y + va.z * vb.z, -1.0, 1.0);
    const double angle = std::acos(dot);
    // The 1e-9 keeps rounding noise from adding a step: 10 degrees at a maximum of 5 gives 2 steps
    // and so 3 points. The 3600 cap takes precedence over the requested step.
    const int steps = std::clamp(int(std::ceil(qRadiansToDegrees(angle) / std::max(maximumStepDegrees, 0.01) - 1e-9)), 1, 3600);
    QList<QGeoCoordinate> out{a};
    const double sinAngle = std::sin(angle);
    if (sinAngle > 1e-12) { // antipodes and equal points have no one circle
        for (int i = 1; i < steps; ++i) {
            const double t = double(i) / steps;
            // Spherical interpolation: the weights keep the points evenly spaced by angle. Halfway
            // along 10 degrees both are sin 5 / sin 10, about 0.502.
            const double wa = std::sin((1 - t) * angle) / sinAngle;
            const double wb = std::sin(t * angle) / sinAngle;
            out.append(toCoordinate({wa * va.x + wb * vb.x, wa * va.y + wb * vb.y, wa * va.z + wb * vb.z}));
        }
    }
    out.append(b);
    return out;
}

QList<QGeoCoordinate> GeometryTools::densify(const QList<QGeoCoordinate>& path, double maximumStepDegrees)
{
    if (path.size() < 2)
        return path;
    QList<QGeoCoordinate> out{path.first()};
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QList<QGeoCoordinate> piece = greatCircle(path[i - 1], path[i], maximumStepDegrees);
        // The first point of a piece is the last one already in the list, so it is dropped.
        out.append(piece.mid(1));
    }
    return out;
}

QList<QGeoCoordinate> GeometryTools::validOnly(const QList<QGeoCoordinate>& path)
{
    QList<QGeoCoordinate> out;
    out.reserve(path.size());
    for (const QGeoCoordinate& c : path)
        if (c.isValid() && std::isfinite(c.latitude()) && std::isfinite(c.longitude()))
            out.append(c);
    return out;
}

// A longitude jump above 180 degrees is taken as the short way round. Each crossing ends one piece
// on the meridian and starts the next at the same latitude on the other side. Pieces of a single
// point are dropped, so a path of one point gives no pieces.
QList<QList<QGeoCoordinate>> GeometryTools::splitAtAntimeridian(const QList<QGeoCoordinate>& path)
{
    QList<QList<QGeoCoordinate>> pieces;
    if (path.isEmpty())
        return pieces;
    QList<QGeoCoordinate> current{path.first()};
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QGeoCoordinate& a = path[i - 1];
        const QGeoCoordinate& b = path[i];
        const double d = b.longitude() - a.longitude();
        if (std::abs(d) > 180.0) {
            // Eastward across 180 when d < -180.
            const double edge = d < 0 ? 180.0 : -180.0;
            // Moving b by a full turn makes the step continuous: from 170 to -170, b becomes 190,
            // the span 20 and t 0.5, so the cut lies halfway between the two latitudes. The span
            // is 0 when a and b are on the two sides of the meridian itself; then a's latitude is
            // used.
            const double bLongitude = b.longitude() + (d < 0 ? 360.0 : -360.0);
            const double span = bLongitude - a.longitude();
            const double t = span != 0 ? (edge - a.longitude()) / span : 0.0;
            const double latitude = a.latitude() + t * (b.latitude() - a.latitude());
            // A point already on the edge is not repeated.
            if (current.last().longitude() != edge || current.last().latitude() != latitude)
                current.append(QGeoCoordinate(latitude, edge));
            if (current.size() > 1)
                pieces.append(current);
            current = {QGeoCoordinate(latitude, -edge)};
            if (b.longitude() == -edge && b.latitude() == latitude)
                continue;
        }
        current.append(b);
    }
    if (current.size() > 1)
        pieces.append(current);
    return pieces;
}

// Keeps neighbouring longitudes within 180 degrees of each other by adding or taking full turns:
// 170, -170 becomes 170, 190. The first point sets the turn that the rest follow.
QList<QGeoCoordinate> GeometryTools::unwrapped(const QList<QGeoCoordinate>& path)
{
    QList<QGeoCoordinate> out;
    out.reserve(path.size());
    double previous = 0;
    for (const QGeoCoordinate& c : path) {
        double longitude = c.longitude();
        if (!out.isEmpty()) {
            while (longitude - previous > 180.0)
                longitude -= 360.0;
            while (longitude - previous < -180.0)
                longitude += 360.0;
        }
        // The setters are used because the two-argument constructor refuses a longitude outside
        // [-180, 180] and would leave the coordinate invalid.
        QGeoCoordinate u;
        u.setLatitude(c.latitude());
        u.setLongitude(longitude); // may leave [-180, 180]: only for projecting
        out.append(u);
        previous = longitude;
    }
    return out;
}

double GeometryTools::distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    // Beyond either end the nearest point is that end. A segment of zero length has t = 0 and is
    // measured from a.
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * ab;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

bool GeometryTools::polylineContains(const QList<QPointF>& line, const QPointF& p, double halfWidth)
{
    if (line.size() == 1)
        return distanceToSegment(p, line[0], line[0]) <= halfWidth;
    for (qsizetype i = 1; i < line.size(); ++i)
        if (distanceToSegment(p, line[i - 1], line[i]) <= halfWidth)
            return true;
    return false;
}

// Even-odd rule: counts the edges crossed by a ray from p towards +x. The closing edge from last
// to first is implied, and an area covered twice counts as outside.
bool GeometryTools::polygonContains(const QList<QPointF>& polygon, const QPointF& p)
{
    bool inside = false;
    for (qsizetype i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        // One end must be above p and the other not, so a vertex level with p is not counted
        // twice, and a horizontal edge is skipped before the division by its zero height.
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// Pattern entries are multiples of the width; even indexes are dashes, odd ones gaps. With {2, 1}
// and width 4, a line from 0 to 20 gives dashes 0-8 and 12-20.
QList<QList<QPointF>> GeometryTools::dashes(const QList<QPointF>& line, const QList<qreal>& pattern, double width)
{
    double total = 0;
    for (qreal v : pattern)
        total += std::max<qreal>(v, 0);
    // Without a usable pattern the whole line comes back as one dash.
    if (line.size() < 2 || pattern.size() < 2 || total * width <= 0.01)
        return {line};

    QList<QList<QPointF>> out;
    qsizetype index = 0;
    double left = std::max<qreal>(pattern[0], 0) * width; // length left of the current dash or gap
    bool on = true;
    QList<QPointF> dash{line[0]};
    for (qsizetype i = 1; i < line.size(); ++i) {
        QPointF a = line[i - 1];
        const QPointF b = line[i];
        double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        while (length > left) {
            const QPointF cut = a + (b - a) * (left / length);
            if (on) {
                dash.append(cut);
                out.append(dash);
                dash.clear();
            } else {
                dash = {cut};
            }
            length -= left;
            a = cut;
            index = (index + 1) % pattern.size();
            on = index % 2 == 0;
            left = std::max<qreal>(pattern[index], 0) * width;
            if (out.size() > 100000)
                return out; // a pattern far too fine for the line
        }
        // The rest carries over to the next segment, so a dash bends round a corner and keeps that
        // vertex.
        left -= length;
        if (on)
            dash.append(b);
    }
    if (on && dash.size() > 1)
        out.append(dash);
    return out;
}

void GeometryTools::strokeTriangles(const QList<QPointF>& line, double width, Cap cap, QList<QPointF>& out)
{
    if (line.isEmpty() || width <= 0)
        return;
    const double h = width / 2.0;
    QList<QPointF> points;
    points.reserve(line.size());
    // Repeated points are dropped, since a segment of zero length has no direction.
    for (const QPointF& p : line)
        if (points.isEmpty() || points.last() != p)
            points.append(p);

    auto disc = [&](const QPointF& c) {
        // More triangles for wider lines: width 10 gives 10, width 3 the minimum of 6.
        const int n = std::clamp(int(h * 2), 6, 24);
        for (int k = 0; k < n; ++k) {
            const double a0 = 2 * M_PI * k / n;
            const double a1 = 2 * M_PI * (k + 1) / n;
            out << c << c + h * QPointF(std::cos(a0), std::sin(a0)) << c + h * QPointF(std::cos(a1), std::sin(a1));
        }
    };
    if (points.size() == 1) {
        // A dash of zero length (dotted lights) is a dot with round caps.
        if (cap == Cap::Round)
            disc(points[0]);
        return;
    }

    const qsizetype n = points.size();
    QList<QPointF> left(n), right(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF dirIn = i > 0 ? unit(points[i] - points[i - 1]) : unit(points[1] - points[0]);
        const QPointF dirOut = i < n - 1 ? unit(points[i + 1] - points[i]) : dirIn;
        // The sum of both directions, turned by 90 degrees, gives the join's normal. It is zero
        // when the line doubles straight back, and the incoming segment's normal is used.
        QPointF normal = unit(QPointF(-(dirIn.y() + dirOut.y()), dirIn.x() + dirOut.x()));
        if (normal.isNull())
            normal = QPointF(-dirIn.y(), dirIn.x());
        const double cosHalf = QPointF::dotProduct(normal, QPointF(-dirIn.y(), dirIn.x()));
        // Lengthening the offset keeps both segments at full width through the bend: a right angle
        // gives h / 0.707. The limit of 0.25 holds a spike to 4h.
        const double miter = h / std::max(cosHalf, 0.25); // limit sharp corners
        QPointF p = points[i];
        if (i == 0 && cap == Cap::Square)
            p -= dirOut * h;
        if (i == n - 1 && cap == Cap::Square)
            p += dirIn * h;
        left[i] = p + normal * miter;
        right[i] = p - normal * miter;
    }
    for (qsizetype i = 1; i < n; ++i)
        out << left[i - 1] << right[i - 1] << left[i] << right[i - 1] << right[i] << left[i];
    if (cap == Cap::Round) {
        disc(points.first());
        disc(points.last());
    }
}

// Ear clipping: cuts off a convex corner whose triangle holds no other vertex, then starts again
// on the remaining outline. A closing point equal to the first is ignored, and fewer than three
// corners add nothing.
void GeometryTools::fillTriangles(const QList<QPointF>& polygon, QList<QPointF>& out)
{
    QList<QPointF> points = polygon;
    if (points.size() > 1 && points.first() == points.last())
        points.removeLast();
    if (points.size() < 3)
        return;
    double area = 0;
    for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x() * points[i].y() - points[i].x() * points[j].y();
    // The corner tests below expect a positive area, where a convex corner has a positive cross
    // product.
    if (area < 0)
        std::reverse(points.begin(), points.end());

    QList<int> index(points.size());
    for (int i = 0; i < points.size(); ++i)
        index[i] = i;
    int guard = 0;
    while (index.size() > 3 && guard < 4 * points.size() * points.size()) {
        bool clipped = false;
        for (qsizetype i = 0; i < index.size(); ++i) {
            ++guard;
            const QPointF& a = points[index[(i + index.size() - 1) % index.size()]];
            const QPointF& b = points[index[i]];
            const QPointF& c = points[index[(i + 1) % index.size()]];
            if (cross(a, b, c) <= 0)
                continue; // reflex corner
            bool empty = true;
            for (int k : index) {
                const QPointF& p = points[k];
                // Compared by position, not index, so a vertex that occurs twice in the outline
                // does not block its own ear.
                if (p == a || p == b || p == c)
                    continue;
                if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            out << a << b << c;
            index.removeAt(i);
            clipped = true;
            break;
        }
        if (!clipped)
            break; // self-intersecting: what is left is drawn as a fan below
    }
    // After complete clipping three corners are left and this adds the last triangle; a square
    // gives one ear and this one.
    for (qsizetype i = 1; i + 1 < index.size(); ++i)
        out << points[index[0]] << points[index[i]] << points[index[i + 1]];
}

QString GeometryTools::coordinateText(const QGeoCoordinate& coordinate)
{
    // Rebuilt from latitude and longitude only, so that an altitude does not appear in the text.
    QGeoCoordinate c(coordinate.latitude(), coordinate.longitude());
    return c.toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere);
}
