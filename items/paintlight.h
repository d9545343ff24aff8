#pragma once

#include "items/bezierpath.h"

#include <memory>

struct PaintlightStyle;

// A painted ground line or a string of ground lights. Only the line and
// lighting type codes are stored; the style that the map draws is derived
// from them on first read and kept.
class Paintlight : public BezierPath
{
    Q_OBJECT

public:
    enum Roles {
        Polyline = BaseRolePaintlight,
        Unknown,
        UnknownString,
        HasLine,
        LineWidth,
        DashedLine,
        LinePattern,
        LineColor,
        HasLight,
        LightColor,
    };

    Paintlight();
    ~Paintlight() override;

    // The newer code goes into the low byte, the older one moves up. Once
    // the style exists, or two codes are in, the code is applied to the style.
    void addCode(int code);
    qint16 codes() const { return m_codes; }
    int codeCount() const { return m_codeCount; }
    bool hasStyle() const { return m_style != nullptr; }

    // Built from the older code, then the newer one, at the first call.
    const PaintlightStyle* style() const;
    static void applyCode(PaintlightStyle* style, int code);

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    friend QDataStream& operator>>(QDataStream& stream, Paintlight*& paintlight);

    qint16 m_codes = 0;
    int m_codeCount = 0;
    mutable std::unique_ptr<PaintlightStyle> m_style;
};

// The record: the two codes as a 16-bit value (older byte first), then the
// path part. The style is not stored; the reader restores the codes as they
// were and always hands a new item, a damaged record showing in the
// stream's status.
QDataStream& operator<<(QDataStream& stream, const Paintlight* paintlight);
QDataStream& operator>>(QDataStream& stream, Paintlight*& paintlight);
