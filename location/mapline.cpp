/*
 * Holds the pen settings of a stroke: each setter stores a value that differs and emits its own
 * signal, which the constructor forwards to changed(), so an owner needs one connection to hear of
 * every edit.
 */
#include "location/mapline.h"

#include <cmath>

MapLine::MapLine(qreal width, QObject* parent)
    : QObject(parent)
    , m_width(width)
{
    for (auto signal : {&MapLine::widthChanged, &MapLine::colorChanged, &MapLine::capStyleChanged,
                        &MapLine::strokeStyleChanged, &MapLine::dashPatternChanged})
        connect(this, signal, this, &MapLine::changed);
}

void MapLine::setWidth(qreal width)
{
    // Done before the comparison: a NaN equals nothing, not even itself, so it would be stored and
    // signalled on each call.
    if (!std::isfinite(width) || width < 0)
        width = 0;
    if (m_width == width)
        return;
    m_width = width;
    emit widthChanged();
}

void MapLine::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

void MapLine::setCapStyle(int capStyle)
{
    if (m_capStyle == capStyle)
        return;
    m_capStyle = capStyle;
    emit capStyleChanged();
}

void MapLine::setStrokeStyle(int strokeStyle)
{
    if (m_strokeStyle == strokeStyle)
        return;
    m_strokeStyle = strokeStyle;
    emit strokeStyleChanged();
}

void MapLine::setDashPattern(const QList<qreal>& pattern)
{
    if (m_dashPattern == pattern)
        return;
    m_dashPattern = pattern;
    emit dashPatternChanged();
}

QList<qreal> MapLine::effectivePattern() const
{
    // Lengths count in line widths: a dotted line of width 3 draws 3 and skips 6. Solid lines and
    // Qt::NoPen both give an empty list.
    switch (m_strokeStyle) {
    case Qt::DashLine:
    case Qt::CustomDashLine:
        return m_dashPattern;
    case Qt::DotLine:
        return {1, 2};
    case Qt::DashDotLine:
        return {4, 2, 1, 2};
    default:
        return {};
    }
}
