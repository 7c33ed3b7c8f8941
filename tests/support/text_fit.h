#pragma once
// Measures every control's text against the room the control gives it, in the control's own
// font: labels (one line or wrapped), check boxes, push buttons, bevel buttons and picture
// toggles. Each text that does not fit is reported as "<control>: "<text>" <how much too big>".

#include "controls/ios_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

namespace textfit {

inline QString controlName(const Control& c)
{
    return c.Index() == kSingleControlIndex ? c.name() : QStringLiteral("%1(%2)").arg(c.name()).arg(c.Index());
}

inline QString cut(const Control& c, const QString& text, const QString& what)
{
    return QStringLiteral("%1: \"%2\" %3").arg(controlName(c), text, what);
}

// The text without the blanks and line ends at its end, which show nothing.
inline QString visible(const QString& text)
{
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return shown;
}

// A text of one line in its room.
inline QString lineCut(const Control& c, const QFontMetrics& fm, const QString& text, const QRect& room)
{
    const int needed = fm.horizontalAdvance(visible(text));
    if (needed > room.width())
        return cut(c, text, QStringLiteral("needs %1 px, has %2").arg(needed).arg(room.width()));
    if (fm.height() > room.height())
        return cut(c, text, QStringLiteral("needs %1 px high, has %2").arg(fm.height()).arg(room.height()));
    return {};
}

inline QString labelCut(const Label& label)
{
    const QString text = visible(label.text());
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(label.font());
    const QRect room = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The room as tall as needed shows how wide and how tall the laid-out text is.
    const QRect laid = fm.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, text);
    if (laid.width() > room.width())
        return cut(label, text, QStringLiteral("needs %1 px, has %2").arg(laid.width()).arg(room.width()));
    // The last line counts as shown when its letters are, down to the baseline.
    const int needed = laid.height() - fm.descent();
    if (needed > room.height())
        return cut(label, text, QStringLiteral("needs %1 px high, has %2").arg(needed).arg(room.height()));
    return {};
}

inline QString checkBoxCut(const CheckBox& box)
{
    if (box.text().trimmed().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return lineCut(box, QFontMetrics(box.font()), box.text(), room);
}

inline QString pushButtonCut(const PushButton& button)
{
    if (button.text().trimmed().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return lineCut(button, QFontMetrics(button.font()), button.text(), room);
}

inline QString bevelButtonCut(const BevelButton& button)
{
    if (button.caption().trimmed().isEmpty())
        return {};
    return lineCut(button, QFontMetrics(button.font()), button.caption(), button.captionRect());
}

inline QString toggleCut(class_iOS_Button& toggle)
{
    if (toggle.caption().trimmed().isEmpty())
        return {};
    QFont font = toggle.font();
    if (toggle.textSize() > 0)
        font.setPixelSize(toggle.textSize());
    const QFontMetrics fm(font);
    // Drawn on the baseline 15 from captionX on.
    const QRect room(toggle.captionX(), 15 - fm.ascent(), toggle.width() - toggle.captionX(),
                     toggle.height() - (15 - fm.ascent()));
    return lineCut(toggle, fm, toggle.caption(), room);
}

// Every text of the window's controls that is cut.
inline std::vector<QString> cutTexts(const Form& form)
{
    std::vector<QString> cuts;
    for (Control* c : form.controls()) {
        QString found;
        if (auto* label = dynamic_cast<Label*>(c))
            found = labelCut(*label);
        else if (auto* box = dynamic_cast<CheckBox*>(c))
            found = checkBoxCut(*box);
        else if (auto* button = dynamic_cast<PushButton*>(c))
            found = pushButtonCut(*button);
        else if (auto* bevel = dynamic_cast<BevelButton*>(c))
            found = bevelButtonCut(*bevel);
        else if (auto* toggle = dynamic_cast<class_iOS_Button*>(c))
            found = toggleCut(*toggle);
        if (!found.isEmpty())
            cuts.push_back(found);
    }
    return cuts;
}

} // namespace textfit
