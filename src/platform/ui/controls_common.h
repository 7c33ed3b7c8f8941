#pragma once
// What the control classes share: event names, alignment codes, key handling, menu texts.
// Only the control files include this.

#include "platform/ui/controls.h"

#include <QKeyEvent>

namespace controls_common {

inline const QString kKeyDown = QStringLiteral("KeyDown");
// MouseDown is the left button's press, as on a canvas; the other buttons keep the control's
// own handling (a text field's context menu).
inline const QString kMouseDown = QStringLiteral("MouseDown");

using T = PropertyTable;

inline Qt::Alignment horizontalAlignment(int code, Qt::Alignment fallback)
{
    switch (code) {
    case 1:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return fallback;
    }
}

// Handler result for a key: only keys that have a text reach KeyDown (not a lone modifier).
inline bool keyConsumed(Control& control, QKeyEvent* event)
{
    const QString key = keyText(*event);
    if (key.isEmpty())
        return false;
    return control.raiseKey(kKeyDown, key);
}

// A control that draws its text shortened with "…" shows the whole text as its tooltip; once the
// text fits again, the tooltip is the designed one (the layout's Tooltip, or none). shownCut is
// the control's record of whether its text was cut, brought up to date here.
inline void tipWholeText(Control& control, bool& shownCut, bool cut, const QString& whole)
{
    // A text that fits, as it did before, leaves the designed tooltip alone: this runs on every
    // text and size a window's controls are given.
    if (!cut && !shownCut)
        return;
    shownCut = cut;
    QString tip;
    if (cut)
        tip = whole;
    else if (const auto designed = control.designValue(QStringLiteral("Tooltip")))
        tip = std::get<QString>(*designed);
    QWidget* w = control.widget();
    if (w->toolTip() != tip)
        w->setToolTip(tip);
}

inline QString escapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace controls_common
