#pragma once

#include <QColor>
#include <QVariantList>

// How a paint line or light string is drawn, derived from its type codes.
struct PaintlightStyle
{
    bool unknown = false; // a code outside the table was applied
    bool hasLine = false;
    double lineWidth = 1.0; // the map draws twice this, in metres
    bool dashed = false;
    QVariantList linePattern = {-1}; // dash and gap lengths in line widths
    QColor lineColor = Qt::black;
    bool hasLight = false;
    QColor lightColor = Qt::white;
};
