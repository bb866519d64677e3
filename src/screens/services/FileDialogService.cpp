// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/FileDialogService.h"

#include <QFileDialog>

namespace kelvoran {

namespace {

QString Show(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDirectory(setup.InitDir);
    dialog.setNameFilter(QtNameFilter(setup.FilterDescription, setup.FilterPattern));
    if (!setup.FileName.isEmpty()) {
        dialog.selectFile(setup.FileName);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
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
