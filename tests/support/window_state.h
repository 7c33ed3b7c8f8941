#pragma once
// What a window shows, control by control, as lines of text: for every registered control its
// name, whether it is shown and enabled, and what it holds (text, caption, colours, picture,
// ticked state, chosen row); of a hidden control only a text field's text, which the program may
// still read. Two windows that give the same lines show the same to the user, so a test can
// compare a window after a sequence of actions with the same window after a fresh start.

#include "controls/ios_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/pictures.h"

#include <QStringList>

inline QString colourText(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

inline QString pictureText(const Picture* p)
{
    return p ? p->name() : QStringLiteral("-");
}

inline QStringList windowState(const Form& form)
{
    QStringList lines;
    for (Control* c : form.controls()) {
        QString line = c->name();
        if (c->isArrayMember())
            line += QStringLiteral("(%1)").arg(c->Index());
        const QWidget* w = c->widget();
        if (w->isHidden()) {
            line += QStringLiteral(" hidden");
            if (auto* t = dynamic_cast<const TextField*>(c))
                line += QStringLiteral(" text=\"%1\"").arg(t->text());
            lines << line;
            continue;
        }
        line += w->isEnabled() ? QStringLiteral(" shown") : QStringLiteral(" shown disabled");
        if (auto* t = dynamic_cast<const TextField*>(c))
            line += QStringLiteral(" text=\"%1\" fg=%2 bg=%3")
                        .arg(t->text(), colourText(t->textColor()), colourText(t->backgroundColor()));
        else if (auto* l = dynamic_cast<const Label*>(c))
            line += QStringLiteral(" text=\"%1\" fg=%2 bold=%3 italic=%4")
                        .arg(l->text(), colourText(l->textColor()))
                        .arg(l->font().bold())
                        .arg(l->font().italic());
        else if (auto* b = dynamic_cast<const BevelButton*>(c))
            line += QStringLiteral(" caption=\"%1\" icon=%2 rows=%3")
                        .arg(b->caption(), pictureText(b->icon()))
                        .arg(b->rowCount());
        else if (auto* v = dynamic_cast<const Canvas*>(c))
            line += QStringLiteral(" picture=%1").arg(pictureText(v->backdrop()));
        else if (auto* x = dynamic_cast<const CheckBox*>(c))
            line += QStringLiteral(" ticked=%1").arg(x->value());
        else if (auto* i = dynamic_cast<const class_iOS_Button*>(c))
            line += QStringLiteral(" on=%1").arg(i->Value());
        else if (auto* p = dynamic_cast<const PopupMenu*>(c))
            line += QStringLiteral(" row=%1").arg(p->listIndex());
        lines << line;
    }
    return lines;
}
