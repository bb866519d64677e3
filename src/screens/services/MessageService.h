// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kelvoran {

// The modal message box: a text, a title, one OK button and no icon. The call returns when
// the player has closed the box.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void ShowMessage(QWidget* parent, const QString& text, const QString& title) = 0;
};

class QtMessageService final : public MessageService {
public:
    void ShowMessage(QWidget* parent, const QString& text, const QString& title) override;
};

} // namespace kelvoran
