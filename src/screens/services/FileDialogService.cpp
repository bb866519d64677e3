// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/services/FileDialogService.h"

#include <QFileDialog>
#include <QPointer>

namespace kelvoran {

namespace {

QString Show(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
    // On the heap, watched: should its parent go while the dialog is open, the dialog goes
    // with it, ending its event loop, and nothing was chosen.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setDirectory(setup.InitDir);
    dialog->setNameFilter(QtNameFilter(setup.FilterDescription, setup.FilterPattern));
    if (!setup.FileName.isEmpty()) {
        dialog->selectFile(setup.FileName);
    }
    const int result = dialog->exec();
    if (dialog.isNull()) {
        return {};
    }
    const QString chosen =
        result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return chosen;
}

} // namespace

QString QtFileDialogService::ShowOpen(QWidget* parent, const FileDialogSetup& setup) {
    return Show(parent, setup, QFileDialog::AcceptOpen);
}

QString QtFileDialogService::ShowSave(QWidget* parent, const FileDialogSetup& setup) {
    return Show(parent, setup, QFileDialog::AcceptSave);
}

QString QtNameFilter(const QString& description, const QString& pattern) {
    const QString bracketed = QStringLiteral("(") + pattern + QStringLiteral(")");
    if (description.endsWith(bracketed)) {
        return description;
    }
    return description + QStringLiteral(" ") + bracketed;
}

} // namespace kelvoran
