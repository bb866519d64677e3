// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/MessageService.h"

#include <QMessageBox>

namespace kelvoran {

void QtMessageService::ShowMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace kelvoran
