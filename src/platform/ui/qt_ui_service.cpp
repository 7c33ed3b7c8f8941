#include "platform/ui/qt_ui_service.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QString runFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.folder, r.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!r.acceptCaption.isEmpty()) {
        // Native dialogs ignore the label of the accept button.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setLabelText(QFileDialog::Accept, r.acceptCaption);
    }
    if (!r.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.suggestedName.isEmpty())
        dialog.selectFile(r.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Every text of a box as plain text. setTextFormat() reaches only the message: the label of the
// explanation would still render HTML and follow its links, and the texts may come from a file,
// the database or a server.
int execPlain(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    return box.exec();
}

} // namespace

void QtUiService::message(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    execPlain(box);
}

void QtUiService::information(const QString& text, QWidget* parent)
{
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setIcon(QMessageBox::Information);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    execPlain(box);
}

DialogButton QtUiService::ask(const MessageDialog& d)
{
    QMessageBox box(d.parent ? d.parent : QApplication::activeWindow());
    // Within a given window the dialog is its sheet: it blocks that window only.
    if (d.parent)
        box.setWindowModality(Qt::WindowModal);
    if (!d.title.isEmpty())
        box.setWindowTitle(d.title);
    box.setText(d.message);
    box.setInformativeText(d.explanation);
    QPushButton* action = box.addButton(d.actionCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (!d.cancelCaption.isEmpty()) {
        cancel = box.addButton(d.cancelCaption, QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    }
    QPushButton* alternate = nullptr;
    if (!d.alternateCaption.isEmpty())
        alternate = box.addButton(d.alternateCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(action);
    execPlain(box);
    if (box.clickedButton() == action)
        return DialogButton::Action;
    if (alternate && box.clickedButton() == alternate)
        return DialogButton::Alternate;
    return DialogButton::Cancel;
}

QString QtUiService::openFile(const FileDialogRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString QtUiService::saveFile(const FileDialogRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString QtUiService::selectFolder(const FileDialogRequest& r)
{
    return runFileDialog(r, QFileDialog::AcceptOpen, QFileDialog::Directory);
}

bool QtUiService::openExternal(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}
