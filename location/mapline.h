#pragma once

#include <QColor>
#include <QList>
#include <QObject>

// The stroke of a line or of an area's border: width and colour, and the
// cap style, stroke style and dash pattern (in line widths) of a pen.
class MapLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)
    Q_PROPERTY(int strokeStyle READ strokeStyle WRITE setStrokeStyle NOTIFY strokeStyleChanged)
    Q_PROPERTY(QList<qreal> dashPattern READ dashPattern WRITE setDashPattern NOTIFY dashPatternChanged)

public:
    explicit MapLine(qreal width, QObject* parent = nullptr);

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // Qt.FlatCap, Qt.SquareCap, Qt.RoundCap
    int capStyle() const { return m_capStyle; }
    void setCapStyle(int capStyle);
    // Qt.SolidLine, Qt.DashLine (the dash pattern), Qt.DotLine, Qt.NoPen
    int strokeStyle() const { return m_strokeStyle; }
    void setStrokeStyle(int strokeStyle);
    QList<qreal> dashPattern() const { return m_dashPattern; }
    void setDashPattern(const QList<qreal>& pattern);

    // The pattern in effect: empty for a solid line.
    QList<qreal> effectivePattern() const;

signals:
    void widthChanged();
    void colorChanged();
    void capStyleChanged();
    void strokeStyleChanged();
    void dashPatternChanged();
    void changed();

private:
    qreal m_width;
    QColor m_color = Qt::black;
    int m_capStyle = Qt::FlatCap;
    int m_strokeStyle = Qt::SolidLine;
    QList<qreal> m_dashPattern{4, 2};
};
