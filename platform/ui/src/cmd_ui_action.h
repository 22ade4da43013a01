// The update state of a command applied to a menu item or tool button.
#pragma once

#include "platform/ui/cmd_target.h"
#include "platform/ui/types.h"

#include <QAction>

namespace platform::ui {

class ActionCmdUI : public CCmdUI {
public:
    ActionCmdUI(unsigned id, QAction *action) : CCmdUI(id), action_(action) {}

    void Enable(bool on) override {
        CCmdUI::Enable(on);
        action_->setEnabled(on);
    }
    void SetCheck(int check) override {
        action_->setCheckable(true);
        action_->setChecked(check != 0);
    }
    void SetRadio(bool on) override {
        action_->setCheckable(true);
        action_->setChecked(on);
    }
    void SetText(const std::u16string &text) override { action_->setText(ToQString(text)); }

private:
    QAction *action_;
};

} // namespace platform::ui
