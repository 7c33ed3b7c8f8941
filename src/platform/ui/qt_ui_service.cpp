#include "platform/ui/qt_ui_service.h"

#include "platform/ui/warnungen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace {

// Qt's file model writes the date and the size of a file in the system's language
// (QLocale::system(), taken from LANG and LC_*), which the program's German default locale does
// not reach: on a system in another language the dialog showed "12 Dec 2026" and "1.16 KiB".
// This model in front of it writes them in German whatever the system's language.
class GermanFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale german(QLocale::German, QLocale::Germany);
        switch (index.column()) {
        case 1:
            if (files->isDir(source))
                break;
            return german.formattedDataSize(files->size(source));
        case 3:
            return german.toString(files->lastModified(source), QStringLiteral("d. MMM yyyy HH:mm"));
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt sizes the columns of the detailed view for English sample texts, which cuts German ones
// ("Änd…tum", "Ver…nis"); the folder list beside it cuts its places too. Every column but the
// name's fits its heading and its longest entry, the name's takes the rest.
void showWholeColumns(QFileDialog& dialog)
{
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < header->count(); ++c)
            header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    // The splitter keeps the places at least as wide as their longest name.
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 4);
    // Room for a name beside a German date and file type.
    dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 460));
}

QString runFileDialog(const FileDialogRequest& r, QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.folder, r.filter);
    // Qt's own dialog on every desktop: a desktop's native dialog speaks the system's language
    // and ignores the label of the accept button.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new GermanFileModel(&dialog));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!r.acceptCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, r.acceptCaption);
    if (!r.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.suggestedName.isEmpty())
        dialog.selectFile(r.suggestedName);
    showWholeColumns(dialog);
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
    box.setDefaultButton(d.cancelIsDefault && cancel ? cancel : action);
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

namespace {

// While the system is asked to open an address: Qt says on the console, in English, when it finds
// no program for it ("Unable to detect a launcher ...", "This plugin does not support ...").
// The program tells the user itself, in German, from the answer.
bool startwarnung(const QString&)
{
    return true;
}

} // namespace

bool QtUiService::openExternal(const QString& url)
{
    const Warnungsfilter ruhe(&startwarnung);
    return QDesktopServices::openUrl(QUrl(url));
}
