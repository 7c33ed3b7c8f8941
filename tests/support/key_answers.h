#pragma once
// Questions answered by a key on the real message box: the box opens as the program shows it
// and gets the key the user presses by habit (Return, Escape). Everything else is recorded and
// answered as RecordingUi does.

#include "platform/ui/qt_ui_service.h"
#include "platform/ui_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class KeyAnsweringUi : public RecordingUi {
public:
    explicit KeyAnsweringUi(Qt::Key key = Qt::Key_Return) : m_key(key) {}

    DialogButton ask(const MessageDialog& dialog) override
    {
        calls.push_back({QStringLiteral("ask"), dialog.message, dialog, {}});
        const Qt::Key key = m_key;
        QTimer::singleShot(0, qApp, [key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QTest::keyClick(box, key);
            // A key the box ignores must not leave the test waiting.
            if (box->isVisible())
                box->done(QDialog::Rejected);
        });
        return QtUiService().ask(dialog);
    }

private:
    Qt::Key m_key;
};
