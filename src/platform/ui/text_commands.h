#pragma once
// The edit menu's commands on the text widget that has the focus (QLineEdit, QTextEdit,
// QPlainTextEdit). Cut, paste and delete change a text only where the user may edit it: in a
// read-only field they do nothing, as its own keys, its context menu and drag and drop do
// nothing there; copy and select all work in every text widget.

class QLineEdit;
class QString;
class QWidget;

enum class TextBefehl { Ausschneiden, Kopieren, Einfuegen, Loeschen, AllesAuswaehlen };

// Whether the command acts on w now: w is a text widget, and for cut, paste and delete one that
// is not read-only.
bool textBefehlMoeglich(const QWidget* w, TextBefehl befehl);

// Runs the command on w where it acts (textBefehlMoeglich); elsewhere nothing happens.
void textBefehl(QWidget* w, TextBefehl befehl);

// Whether einfuegen, put in place of what is selected in feld (or beside it, where ersetztAuswahl
// is false: a middle click or a text dropped from elsewhere), stands there whole. A one-line
// field cuts what goes beyond its greatest length without a word, and the cut text would count as
// the entry: a paste that does not fit is refused instead, with a message, and the field keeps
// what it held. Every way of pasting into a one-line field asks this first.
bool einfuegenPasst(const QLineEdit& feld, const QString& einfuegen, bool ersetztAuswahl = true);
