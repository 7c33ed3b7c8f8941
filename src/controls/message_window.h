#pragma once
// The message window ShowMSG: a dark sheet of fixed width whose height is fitted to a text of
// any length, with one OK button. ShowMessage measures the text in the label's font, wrapped at
// the label's width, and fits the window (h + 73) and the label (h + 12) to the measured height
// h; the OK button, locked to the bottom edge, moves with it. There is at most one message
// window; closing destroys it, and the next ShowMessage builds a new one from its layout.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class ShowMSG : public Form {
    Q_OBJECT
public:
    ShowMSG();

    // The open message window, or a new one.
    static ShowMSG& instance();
    // The open message window, or nullptr.
    static ShowMSG* existing();

    Label& message() const { return control<Label>(QStringLiteral("message")); }
    PushButton& PushClose() const { return control<PushButton>(QStringLiteral("PushClose")); }

private:
    void PushClose_Action(PushButton& button);
    bool PushClose_KeyDown(PushButton& button, const QString& key);
};

// The wrapped height of text in the message label's font, with the fraction dropped.
int measureMessageHeight(const QFont& font, int width, const QString& text);

// Shows text in the message window, fitted to its height.
void ShowMessage(const QString& text);
