#pragma once
// The ways a user has into a text field, with the field's whole text selected: the edit menu, its
// keys, the other keys that change a text, typing, a drop, the field's context menu, an input
// method's commit and an assistive tool's „set text“.

#include "shell/menubar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

enum class Zugang {
    MenueEinfuegen,
    MenueAusschneiden,
    MenueLoeschen,
    StrgV,
    StrgX,
    Entf,
    Ruecktaste,
    Tippen,
    Ziehen,
    Kontextmenue,
    Eingabemethode,
    Bedienhilfe,
};

const std::vector<std::pair<Zugang, const char*>> kZugaenge = {
    {Zugang::MenueEinfuegen, "Menü Einfügen"},
    {Zugang::MenueAusschneiden, "Menü Ausschneiden"},
    {Zugang::MenueLoeschen, "Menü Löschen"},
    {Zugang::StrgV, "Strg+V"},
    {Zugang::StrgX, "Strg+X"},
    {Zugang::Entf, "Entf"},
    {Zugang::Ruecktaste, "Rücktaste"},
    {Zugang::Tippen, "Tippen"},
    {Zugang::Ziehen, "Ziehen und Ablegen"},
    {Zugang::Kontextmenue, "Kontextmenü"},
    {Zugang::Eingabemethode, "Eingabemethode"},
    {Zugang::Bedienhilfe, "Bedienhilfe"},
};

// Whether the way takes the selected text away and brings none: cut and delete.
inline bool nimmtNurWeg(Zugang zugang)
{
    return zugang == Zugang::MenueAusschneiden || zugang == Zugang::MenueLoeschen || zugang == Zugang::StrgX ||
           zugang == Zugang::Entf || zugang == Zugang::Ruecktaste;
}

// The edit menu opened, and one of its items chosen (a disabled one does nothing).
inline void menue(const char* item)
{
    MenuBar1& m = MenuBar1::instance();
    emit m.menu(QStringLiteral("EditMenu"))->aboutToShow();
    m.item(QString::fromLatin1(item))->trigger();
}

// The way in, with text where it brings one (the clipboard holds it for a paste).
inline void gehe(QLineEdit& feld, Zugang zugang, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    switch (zugang) {
    case Zugang::MenueEinfuegen:
        menue("EditPaste");
        break;
    case Zugang::MenueAusschneiden:
        menue("EditCut");
        break;
    case Zugang::MenueLoeschen:
        menue("EditClear");
        break;
    case Zugang::StrgV:
        QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
        break;
    case Zugang::StrgX:
        QTest::keyClick(&feld, Qt::Key_X, Qt::ControlModifier);
        break;
    case Zugang::Entf:
        QTest::keyClick(&feld, Qt::Key_Delete);
        break;
    case Zugang::Ruecktaste:
        QTest::keyClick(&feld, Qt::Key_Backspace);
        break;
    case Zugang::Tippen:
        QTest::keyClicks(&feld, text);
        break;
    case Zugang::Ziehen: {
        QMimeData daten;
        daten.setText(text);
        const QPoint p = feld.rect().center();
        QDragEnterEvent hinein(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&feld, &hinein);
        QDragMoveEvent ueber(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&feld, &ueber);
        QDropEvent ab(QPointF(p), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&feld, &ab);
        break;
    }
    case Zugang::Kontextmenue: {
        const std::unique_ptr<QMenu> menu(feld.createStandardContextMenu());
        for (QAction* a : menu->actions())
            if (a->objectName() != QStringLiteral("edit-copy") && a->objectName() != QStringLiteral("select-all") &&
                !a->isSeparator())
                a->trigger();
        break;
    }
    case Zugang::Eingabemethode: {
        // What dead keys, a composed character or an on-screen keyboard hand over: a commit.
        QInputMethodEvent festlegen;
        festlegen.setCommitString(text);
        QApplication::sendEvent(&feld, &festlegen);
        break;
    }
    case Zugang::Bedienhilfe: {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&feld);
        zugang->setText(QAccessible::Value, text);
        if (QAccessibleEditableTextInterface* bearbeitbar = zugang->editableTextInterface())
            bearbeitbar->insertText(0, text);
        break;
    }
    }
}

} // namespace
