#include "platform/ui/qt_ui_service.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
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

} // namespace

void QtUiService::message(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtUiService::information(const QString& text, QWidget* parent)
{
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

DialogButton QtUiService::ask(const MessageDialog& d)
{
    QMessageBox box(d.parent ? d.parent : QApplication::activeWindow());
    // Within a given window the dialog is its sheet: it blocks that window only.
    if (d.parent)
        box.setWindowModality(Qt::WindowModal);
    box.setTextFormat(Qt::PlainText);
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
    box.exec();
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
