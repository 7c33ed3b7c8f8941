#pragma once
// The real UI service: Qt message boxes and file dialogs, modal, with the active window as
// parent. Texts are always shown as plain text, since many come from files or the database.

#include "platform/ui_service.h"

class QtUiService : public UiService {
public:
    void message(const QString& text) override;
    void information(const QString& text, QWidget* parent) override;
    DialogButton ask(const MessageDialog& dialog) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    QString selectFolder(const FileDialogRequest& request) override;
    bool openExternal(const QString& url) override;
};
