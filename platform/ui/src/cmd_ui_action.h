// The update state of a command applied to a menu item or tool button.
#pragma once

#include "platform/ui/cmd_target.h"
#include "platform/ui/types.h"

#include <QAction>
#include <QActionGroup>

namespace platform::ui {

class ActionCmdUI : public CCmdUI {
public:
    ActionCmdUI(unsigned id, QAction *action) : CCmdUI(id), action_(action) {}

    void Enable(bool on) override {
        CCmdUI::Enable(on);
        action_->setEnabled(on);
    }
    void SetCheck(int check) override {
        if (QActionGroup *group = RadioGroup()) {
            group->removeAction(action_);
            delete group;
        }
        action_->setCheckable(true);
        action_->setChecked(check != 0);
    }
    // A menu draws the mark of an action in an exclusive group as a radio mark. Each radio
    // item has a group of its own, so that the update handlers alone decide which is marked.
    void SetRadio(bool on) override {
        if (RadioGroup() == nullptr) {
            auto *group = new QActionGroup(action_);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            group->addAction(action_);
        }
        action_->setCheckable(true);
        action_->setChecked(on);
    }
    void SetText(const std::u16string &text) override { action_->setText(ToQString(text)); }

private:
    // The group SetRadio made for the action, or null.
    QActionGroup *RadioGroup() const {
        QActionGroup *group = action_->actionGroup();
        return group != nullptr && group->parent() == action_ ? group : nullptr;
    }

    QAction *action_;
};

} // namespace platform::ui
