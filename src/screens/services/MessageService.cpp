// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/services/MessageService.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cassert>

namespace kelvoran {

namespace {

// Qt's box leaves room on the left for an icon even when it shows none, and puts its buttons
// where the style has them. As on the desktop, the text stands between equal margins with
// the lone OK button centred under it, and no icon on the button.
void LayOutAsOnTheDesktop(QMessageBox& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* buttons = box.findChild<QDialogButtonBox*>();
    assert(text != nullptr && buttons != nullptr);
    delete box.layout();
    auto* column = new QVBoxLayout(&box);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->addWidget(text);
    column->addWidget(buttons);
    buttons->setCenterButtons(true);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
}

} // namespace

void QtMessageService::ShowMessage(QWidget* parent, const QString& text, const QString& title) {
    // On the heap, watched: should its parent go while the box is open, the box goes with it.
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    LayOutAsOnTheDesktop(*box);
    box->exec();
    delete box.data();
}

std::optional<QString> QtMessageService::AskText(QWidget* parent, const QString& label,
                                                 const QString& title) {
    const QPointer<QInputDialog> box = new QInputDialog(parent);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(title);
    box->setLabelText(label);
    box->setInputMode(QInputDialog::TextInput);
    const int result = box->exec();
    if (box.isNull()) {
        return std::nullopt;
    }
    std::optional<QString> typed;
    if (result == QDialog::Accepted) {
        typed = box->textValue();
    }
    delete box.data();
    return typed;
}

} // namespace kelvoran
