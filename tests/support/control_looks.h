#pragma once
// What every control of a built window paints with, against what its properties give it: the
// text and background colours its class takes from TextColor and BackgroundColor (in every
// colour group, enabled and disabled; a read-only field shows the system's read-only look), the
// colours it was not given as its window has them, and the font its font properties make.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

inline void expectControlsLookAsGiven(Form& form)
{
    const QPalette::ColorRole roles[] = {QPalette::WindowText, QPalette::Text,   QPalette::ButtonText,
                                         QPalette::Base,       QPalette::Button, QPalette::Window};
    const QPalette window = form.contentArea()->palette();
    for (Control* c : form.controls()) {
        QWidget* w = c->widget();
        const std::string id = w->objectName().toStdString();
        std::map<QPalette::ColorRole, QColor> given;
        if (auto* f = dynamic_cast<TextField*>(c)) {
            given[QPalette::Text] = f->textColor();
            // A read-only field has the look of the window's fields that take no typing.
            given[QPalette::Base] =
                f->isReadOnly() ? window.color(QPalette::Active, QPalette::Window) : f->backgroundColor();
        } else if (auto* a = dynamic_cast<TextArea*>(c)) {
            given[QPalette::Text] = a->textColor();
            given[QPalette::Base] = a->backgroundColor();
        } else if (auto* l = dynamic_cast<Label*>(c)) {
            given[QPalette::WindowText] = l->textColor();
        } else if (auto* b = dynamic_cast<BevelButton*>(c)) {
            given[QPalette::ButtonText] = b->textColor();
        } else if (dynamic_cast<CheckBox*>(c)) {
            if (const auto v = c->designValue(QStringLiteral("TextColor")))
                given[QPalette::WindowText] = toQColor(std::get<ColorValue>(*v));
        }
        const bool wasEnabled = w->isEnabled();
        for (const bool enabled : {true, false}) {
            w->setEnabled(enabled);
            ASSERT_EQ(w->isEnabled(), enabled) << id;
            const QPalette p = w->palette();
            const std::vector<QPalette::ColorGroup> groups =
                enabled ? std::vector<QPalette::ColorGroup>{QPalette::Active, QPalette::Inactive}
                        : std::vector<QPalette::ColorGroup>{QPalette::Disabled};
            for (const QPalette::ColorGroup group : groups)
                for (const QPalette::ColorRole role : roles) {
                    const auto g = given.find(role);
                    const QColor expected = g != given.end() ? g->second : window.color(group, role);
                    EXPECT_EQ(p.color(group, role), expected) << id << " group " << group << " role " << role;
                }
            if (c->designValue(QStringLiteral("FontName")) || c->designValue(QStringLiteral("FontSize"))) {
                EXPECT_EQ(w->font(), controlFont(c->fontName(), c->fontSize(), c->bold(), c->italic(), c->underline()))
                    << id;
            }
        }
        w->setEnabled(wasEnabled);
    }
}

// Result fields look like results: read-only, with the window's colour for fields that take no
// typing (a colour none of the entry fields has) and their tooltip; Tab from start goes round the
// window and back without stopping in one. The stops of that round, start last.
inline QStringList expectResultFieldsLookAndAreSkipped(const std::vector<std::pair<TextField*, QString>>& ergebnisse,
                                                       const std::vector<const TextField*>& eingaben,
                                                       TextField& start)
{
    const QColor leseFarbe = start.window()->palette().color(QPalette::Window);
    for (const auto& [feld, tipp] : ergebnisse) {
        const std::string id = feld->objectName().toStdString();
        EXPECT_TRUE(feld->isReadOnly()) << id;
        EXPECT_EQ(feld->toolTip(), tipp) << id;
        EXPECT_EQ(feld->palette().color(QPalette::Base), leseFarbe) << id;
        for (const TextField* eingabe : eingaben)
            EXPECT_NE(feld->palette().color(QPalette::Base), eingabe->palette().color(QPalette::Base))
                << id << " / " << eingabe->objectName().toStdString();
    }
    QApplication::setActiveWindow(start.window());
    start.setFocus();
    QStringList weg;
    for (int i = 0; i < 400 && (weg.isEmpty() || weg.last() != start.objectName()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        weg << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(weg.last(), start.objectName());
    for (const auto& ergebnis : ergebnisse)
        EXPECT_FALSE(weg.contains(ergebnis.first->objectName())) << ergebnis.first->objectName().toStdString();
    return weg;
}
