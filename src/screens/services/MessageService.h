// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kelvoran {

// The modal boxes: a message, with a text, a title, one OK button and no icon; and a line of
// text asked for, with what to type (`label`) above it. Each call returns when the player has
// closed the box: a text asked for is given exactly as typed, none after a cancel.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void ShowMessage(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual std::optional<QString> AskText(QWidget* parent, const QString& label,
                                           const QString& title) = 0;
};

class QtMessageService final : public MessageService {
public:
    void ShowMessage(QWidget* parent, const QString& text, const QString& title) override;
    std::optional<QString> AskText(QWidget* parent, const QString& label,
                                   const QString& title) override;
};

} // namespace kelvoran
