/*
 * Runs an edit command by casting the widget to one of three text classes and handing it to a
 * template they share. The same casts first decide whether the command may act, so changing
 * commands leave read-only fields alone. Pasting into a one-line field also passes a length check,
 * which reports a refusal through ui().
 */
#include "platform/ui/text_commands.h"

#include "platform/text.h"
#include "platform/ui_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <type_traits>

namespace {

bool aendert(TextBefehl befehl)
{
    return befehl == TextBefehl::Ausschneiden || befehl == TextBefehl::Einfuegen || befehl == TextBefehl::Loeschen;
}

// The same command on each kind of text widget.
template <class T> void fuehreAus(T& text, TextBefehl befehl)
{
    switch (befehl) {
    case TextBefehl::Ausschneiden:
        text.cut();
        return;
    case TextBefehl::Kopieren:
        text.copy();
        return;
    case TextBefehl::Einfuegen:
        if constexpr (std::is_same_v<T, QLineEdit>)
            if (!einfuegenPasst(text, QGuiApplication::clipboard()->text()))
                return;
        text.paste();
        return;
    case TextBefehl::Loeschen:
        // Without a selection, del() removes the character after the caret, while the cursor
        // removes nothing. textCursor() returns a copy, but removing through it edits the widget's
        // own document.
        if constexpr (std::is_same_v<T, QLineEdit>)
            text.del();
        else
            text.textCursor().removeSelectedText();
        return;
    case TextBefehl::AllesAuswaehlen:
        text.selectAll();
        return;
    }
}

} // namespace

bool textBefehlMoeglich(const QWidget* w, TextBefehl befehl)
{
    bool nurLesen = false;
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        nurLesen = line->isReadOnly();
    else if (const auto* te = qobject_cast<const QTextEdit*>(w))
        nurLesen = te->isReadOnly();
    else if (const auto* pe = qobject_cast<const QPlainTextEdit*>(w))
        nurLesen = pe->isReadOnly();
    else
        return false;
    return !(nurLesen && aendert(befehl));
}

void textBefehl(QWidget* w, TextBefehl befehl)
{
    // This check must come first: removal through a text cursor would change a read-only text too.
    if (!textBefehlMoeglich(w, befehl))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        fuehreAus(*line, befehl);
    else if (auto* te = qobject_cast<QTextEdit*>(w))
        fuehreAus(*te, befehl);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        fuehreAus(*pe, befehl);
}

bool einfuegenPasst(const QLineEdit& feld, const QString& einfuegen, bool ersetztAuswahl)
{
    // With a limit of 10, 8 characters held, 3 of them selected and 5 pasted, 8 - 3 + 5 = 10 fits;
    // beside the selection, 13 is refused.
    const qsizetype laenge = feld.text().size() - (ersetztAuswahl ? feld.selectedText().size() : 0) + einfuegen.size();
    if (laenge <= feld.maxLength())
        return true;
    ui().message(QStringLiteral("Der eingefügte Text ist zu lang für dieses Feld: Es nimmt höchstens ") +
                 text::str(feld.maxLength()) +
                 QStringLiteral(" Zeichen auf. Der Text wurde nicht eingefügt; das Feld bleibt, wie es war."));
    return false;
}
